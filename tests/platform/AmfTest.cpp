/*
 * Checks the AMF reader and writer against recorded samples, against bytes spelled out in hex and
 * against each other. A value travels in AMF0 or, after the marker 11, in AMF3, where repeated
 * strings and objects shrink to references into tables. Those references are why the writer's
 * order matters and why a small input can unfold into a huge or endless value. The reader
 * therefore has to stop with an AmfError when its input is cut short, too deep, too large or
 * circular.
 */
#include "platform/Json.h"
#include "platform/amf/AmfReader.h"
#include "platform/amf/AmfWriter.h"
#include "platform/amf/RemotingPacket.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "support/Testing.h"

#include <QDir>

#include <limits>

namespace tessarune::test {
namespace {

using enum RemotingAnswer::Outcome;

QByteArray sample(const QString& file) {
    return readFile(sourcePath("tests/data/amf/" + file));
}

// QByteArray::fromHex skips characters that are no hex digits, so the spaces in the cases merely
// group the bytes.
QByteArray hex(const QByteArray& digits) {
    return QByteArray::fromHex(digits);
}

// Also checks that the value used up all the bytes, since a wrong length could otherwise go
// unnoticed.
Value decoded(const QByteArray& bytes) {
    AmfReader reader(bytes);
    const Value value = reader.readValue();
    EXPECT_TRUE(reader.atEnd());
    return value;
}

TEST(Amf, DecodesEveryRecordedAnswerButNoneCutShort) {
    QStringList names = QDir(sourcePath("tests/data/amf")).entryList({"*.json"});
    names.removeIf([](const QString& name) { return name.startsWith("request_"); });
    // Without a least number of samples, an empty or misplaced folder would pass the test.
    ASSERT_GE(names.size(), 9);
    for (QString name : names) {
        SCOPED_TRACE(name.toStdString());
        const Value expected = *Json::read(sample(name));
        // replace() changes name itself, which is why the loop copies it and the JSON is read
        // first.
        const QByteArray bytes = sample(name.replace(".json", ".amf"));

        const RemotingAnswer answer = readRemotingAnswer(bytes);
        EXPECT_EQ(answer.outcome, expected["kind"] == "fault" ? Fault : Result);
        // Through JSON, to sort the members as those expected are.
        EXPECT_EQ(*Json::read(Json::write(answer.value)), expected["value"]);

        // Every proper prefix is tried, from no bytes at all to one byte short.
        for (qsizetype size = 0; size < bytes.size(); ++size)
            EXPECT_EQ(readRemotingAnswer(bytes.first(size)).outcome, NotAmf) << size;
    }
}

TEST(Amf, RequestsAreThoseThatTheGatewayAccepted) {
    for (const QString name : {"request_no_arguments", "request_three_arguments"}) {
        const Value call = *Json::read(sample(name + ".json"));
        EXPECT_EQ(writeRemotingRequest(call["target"].toText(), call["arguments"].toList()), sample(name + ".amf"));
    }
}

TEST(Amf, WritesValuesByteForByte) {
    // The digits leave out the leading 11. AMF3 integers hold 7 bits in a byte, so 128 is 81 00,
    // and span -(2^28) to 2^28 - 1; beyond that they become reals, marker 05. Empty strings are
    // never references. In the record, "b" and "a" take string places 0 and 1, so the second key
    // is 02 and the last value 06 00. Members keep their order, "b" before "a".
    const std::pair<Value, QByteArray> cases[] = {
        {127, "04 7f"},
        {128, "04 8100"},
        {0x4000, "04 818000"},
        {0x1FFFFF, "04 ffff7f"},
        {0x200000, "04 80c08000"},
        {(1 << 28) - 1, "04 bfffffff"},
        {-1, "04 ffffffff"},
        {-(1 << 28), "04 c0808000"},
        {1 << 28, "05 41b0000000000000"},
        {-(1 << 28) - 1, "05 c1b0000001000000"},
        {std::numeric_limits<int>::max(), "05 41dfffffffc00000"},
        {std::numeric_limits<int>::min(), "05 c1e0000000000000"},
        {qint64{1} << 40, "05 4270000000000000"},
        {qint64{5}, "04 05"},
        // A whole real stays a real: the service tells 7.0 from 7.
        {7.0, "05 401c000000000000"},
        {0.0, "05 0000000000000000"},
        {ValueList{nullptr, "", "", false}, "09 09 01  01 0601 0601 02"},
        {Record{{"b", "a"}, {"a", "b"}}, "0a 0b 01  0362 060361  02 0600  01"},
    };
    for (const auto& [value, digits] : cases) {
        AmfWriter writer;
        writer.writeAmf3(value);
        EXPECT_EQ(writer.bytes().toHex(), hex("11" + digits).toHex());
        EXPECT_EQ(decoded(writer.bytes()), value);
    }
}

TEST(Amf, ReadsBackWhatItWritesInBothEncodings) {
    const Record row{{"z", "Été"}, {"a", nullptr}, {"empty", ""}, {"real", -0.25}, {"flag", true}};
    // The row occurs twice, so a reference can stand for the second. The long text takes 140,000
    // bytes in UTF-8, more than the 16-bit length of a short AMF0 string can tell.
    const ValueList values{row, ValueList{row, Record{}, ValueList{}}, QString(70'000, u'é')};
    AmfWriter amf0;
    amf0.writeAmf0(values);
    EXPECT_TRUE(decoded(amf0.bytes()) == Value(values));
    AmfWriter arguments;
    arguments.writeArguments(values);
    EXPECT_TRUE(decoded(arguments.bytes()) == Value(values));
}

TEST(Amf, ReadsWhatTheSamplesDoNotShow) {
    // In order: a byte that is not valid UTF-8 is read as Latin-1; a date gives its number; a
    // reference to a date gives the same number again; a typed object loses its class, and
    // undefined becomes null; a repeated key keeps its last value.
    const std::pair<QByteArray, Value> cases[] = {
        {"02 0004 636166e9", "café"},
        {"0b 4059000000000000 0000", 100},
        {"11 09 05 01  08 01 4059000000000000  08 02", ValueList{100, 100}},
        {"10 0001 43  0001 61 06  0000 09", Record{{"a", nullptr}}},
        {"11 0a 0b 01  0361 0401  0362 0402  00 0403  01", Record{{"a", 3}, {"b", 2}}},
    };
    for (const auto& [digits, value] : cases)
        EXPECT_EQ(decoded(hex(digits)), value) << digits.toStdString();

    // One header named "H" of undeclared length, ffffffff, holding null. It replaces the first 4
    // bytes of the sample, its version and its header count, so the reader must step over the
    // header to reach the body.
    const QByteArray header = hex("0000 0001  0001 48 00 ffffffff 05");
    EXPECT_EQ(readRemotingAnswer(header + sample("scalars.amf").sliced(4)).value["code"], "OK");
}

/// A list of lists, each of which holds `copies` references to the one before.
QByteArray referenceChain(int links, int copies) {
    AmfWriter writer;
    writer.writeU8(0x0A);
    writer.writeU32(links + 1);
    // The outer list takes reference 0 and this empty one reference 1, so list number n of the
    // loop is reference n + 1 and points at reference n.
    writer.writeAmf0(ValueList{});
    for (int link = 1; link <= links; ++link) {
        writer.writeU8(0x0A);
        writer.writeU32(copies);
        for (int copy = 0; copy < copies; ++copy) {
            writer.writeU8(0x07);
            writer.writeU16(link);
        }
    }
    return writer.bytes();
}

TEST(Amf, RefusesHostileInput) {
    // References to finished lists are legal, and a short chain must still decode.
    EXPECT_NO_THROW(decoded(referenceChain(8, 2)));

    // The prefix encodes 2 * 524288 + 1: an inline string of 2^19 bytes, exactly the text that
    // follows.
    const QByteArray longText = hex("c08001") + QByteArray(1 << 19, 'x');
    // The "too soon" cases announce about four billion bytes or entries and bring hardly any. The
    // "too large" ones are small but unfold: 40 links of 2 copies take some 450 bytes and stand
    // for 2^40 lists. "Contains itself" refers to a list or object still being read, "nowhere" to
    // a table without that entry.
    const struct {
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {hex("0a ffffffff 05"), "too soon"},
        {hex("0c ffffffff 41"), "too soon"},
        {hex("11 06 ffffffff 41"), "too soon"},
        {hex("11 09 ffffffff 01"), "too soon"},
        {hex("11 0a fffffff3 01"), "too soon"},
        {hex("0a 00000001").repeated(100'000), "too deeply"},
        {hex("11") + hex("0a 0b 01 0361").repeated(100'000), "too deeply"},
        {referenceChain(1000, 1), "too deeply"},
        {referenceChain(40, 2), "too large"},
        {hex("11 09 ffffffff 01") + QByteArray(4 << 20, 1), "too large"},
        {hex("11 09 ffffffff 01 06") + longText + hex("0600").repeated(1000), "too large"},
        {hex("11 09 ffffffff 01 0a 13 01") + longText + hex("01 0a01").repeated(1000), "too large"},
        {hex("03 0001 61 07 0000 0000 09"), "contains itself"},
        {hex("11 09 03 01 09 00"), "contains itself"},
        {hex("07 0000"), "nowhere"},
        {hex("11 06 00"), "nowhere"},
        {hex("11 0a 01"), "nowhere"},
        {hex("11 0a 07 0343"), "of its own"},
        {hex("11 7f"), "Unknown"},
        {hex("09"), "Unknown"},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { AmfReader(hostile.bytes).readValue(); },
                    testing::ThrowsMessage<AmfError>(testing::HasSubstr(hostile.error)))
            << hostile.bytes.left(20).toHex().toStdString();
    }
}

TEST(Amf, TakesALargeCatalogue) {
    // The limits that stop hostile input must leave room for 10,000 rows of 25 columns, 250,000
    // members in all.
    Record row;
    for (int column = 0; column < 25; ++column)
        row.set(QString("MED_COLUMN_%1").arg(column), "Été à Orléans");
    AmfWriter writer;
    writer.writeAmf3(ValueList(10'000, row));
    EXPECT_EQ(decoded(writer.bytes()).toList().size(), 10'000);
}

} // namespace
} // namespace tessarune::test

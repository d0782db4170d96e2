#pragma once

#include "platform/Value.h"
#include "platform/amf/AmfFormat.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessarune {

/// Reads AMF 0 and AMF 3 from bytes that nobody vouches for. Every read throws `AmfError` on input that is cut short,
/// malformed, refers to itself, or would be too deep or too large with its references written out.
///
/// Class names are dropped, a date is its milliseconds since 1970, an array with named members is a record whose
/// numbered items are "0", "1"..., and a text that is not UTF-8 is read as Latin-1.
class AmfReader {
public:
    static constexpr int MAX_DEPTH = 64;
    /// The memory, roughly, that all the values read may take once their references are written out.
    static constexpr qint64 MAX_WEIGHT = 128 << 20;

    explicit AmfReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

    quint8 readU8();
    quint16 readU16();
    quint32 readU32();
    /// A text after its 16-bit length.
    QString readUtf();
    /// The value of one header or message: AMF 0, which may switch to AMF 3 anywhere. References hold within it.
    Value readValue();
    bool atEnd() const { return position_ == bytes_.size(); }

private:
    /// What a reference stands for, and what using it costs.
    struct Referent {
        Value value;
        qint64 weight;
        int height;
    };
    /// An entry is empty while its value is being read.
    using Referents = std::vector<std::optional<Referent>>;

    struct Traits {
        QStringList sealedKeys;
        bool isDynamic;
    };

    QByteArrayView take(qint64 count);
    double readDouble();
    QString readText(qint64 length);

    Value readAmf0();
    Record readAmf0Members();

    Value readAmf3();
    quint32 readU29();
    QString readAmf3String();
    Value readAmf3Complex(Amf3Marker marker, quint32 header);
    Value readAmf3Array(quint32 count);
    Record readAmf3Object(quint32 header);
    Traits readAmf3Traits(quint32 header);
    void readAmf3NamedMembers(QList<Member>& members);
    ValueList readItems(quint32 count, Value (AmfReader::*readItem)());

    template <class Read>
    Value define(Referents& table, Read read);
    Value resolve(const Referents& table, quint32 index);
    void addWeight(qint64 weight);
    void reachDepth(int depth);

    QByteArray bytes_;
    qsizetype position_ = 0;

    Referents amf0Objects_;
    Referents amf3Objects_;
    QStringList amf3Strings_;
    std::vector<Traits> amf3Traits_;

    qint64 weight_ = 0;
    int depth_ = 0;
    /// The greatest depth reached within the value being defined.
    int deepest_ = 0;
};

} // namespace tessarune

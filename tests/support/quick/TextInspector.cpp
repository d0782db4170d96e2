/*
 * Looks through the labels of a scene for keys that show in place of their texts and for texts
 * that do not fit. Installed as a translator, it notes the keys that the application asks for but
 * never answers. `faults` judges each label by those keys and by the catalogue of the locale,
 * which it reads anew for each call. The mutex guards the noted keys between the two.
 */
#include "support/quick/TextInspector.h"

#include "support/quick/Target.h"
#include "support/quick/TextCatalogue.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QRegularExpression>

namespace tessarune::test {
namespace {

constexpr qreal TOLERANCE = 1.5;

/// The bundle's texts in one language.
class Bundle {
public:
    explicit Bundle(const QString& locale) {
        static const QRegularExpression placeholder("%[1-9n]");
        static const QRegularExpression word(R"(\p{L}{3})");
        for (const CatalogueText& entry : readCatalogue(locale)) {
            keys.insert(entry.key);
            texts.insert(entry.text);
            // "%1 - %2" would match data too.
            if (QStringList pieces = entry.text.split(placeholder); pieces.size() > 1 && entry.text.contains(word)) {
                for (QString& piece : pieces)
                    piece = QRegularExpression::escape(piece);
                // "%1 songs" becomes a pattern that also matches "12 songs". The pieces are
                // escaped so that a bracket or a full stop stands for itself, and the pattern has
                // to match the whole text.
                patterns.append(QRegularExpression(QRegularExpression::anchoredPattern(pieces.join(".*"))));
            }
        }
    }

    bool gave(const QString& text) const {
        return texts.contains(text) || std::ranges::any_of(patterns, [&](auto& form) { return text.contains(form); });
    }

    QSet<QString> keys;
    QSet<QString> texts;
    QList<QRegularExpression> patterns;
};

QRectF paintedRect(const QQuickItem& label) {
    return label.mapRectToScene(label.boundingRect());
}

bool isCutShort(const QQuickItem& label) {
    if (label.property("truncated").toBool())
        return true;
    // A list shows the rest when it is scrolled; nothing else that bounds a text does.
    const QRectF painted = paintedRect(label).adjusted(TOLERANCE, TOLERANCE, -TOLERANCE, -TOLERANCE);
    // Walks up from the label and stops at the first flickable. The label's own size counts as a
    // bound, as do clipping items, buttons and the topmost item. With the tolerance, a text
    // painted from 0 to 101 shrinks to 1.5 to 99.5 and fits a frame of 100; one painted to 103
    // does not.
    for (const QQuickItem* frame = &label; frame && !frame->inherits("QQuickFlickable"); frame = frame->parentItem()) {
        const bool bounds =
            frame == &label || frame->clip() || frame->inherits("QQuickAbstractButton") || !frame->parentItem();
        if (bounds && !frame->mapRectToScene({{}, frame->size()}).contains(painted))
            return true;
    }
    return false;
}

} // namespace

TextInspector::TextInspector() {
    // The destructor of QTranslator removes it from the application again.
    QCoreApplication::installTranslator(this);
}

QStringList TextInspector::faults(QQuickItem& root, const QString& locale) const {
    const Bundle bundle(locale);
    const QMutexLocker lock(&mutex_);
    QStringList faults;
    for (const QQuickItem* item : shownItems(root)) {
        const QString text = item->inherits("QQuickText") ? shownText(*item) : QString();
        if (text.isEmpty())
            continue;
        // A key of the bundle counts only with an underscore, so a label that happens to read like
        // a plain one-word key is no fault. A key that the bundle lacks counts once it has been
        // asked for.
        const bool isKey = bundle.keys.contains(text) ? text.contains('_') : askedKeys_.contains(text);
        // Where a key and some text of the bundle are the same, the label gets the benefit of the
        // doubt and is checked for its fit instead.
        if (isKey && !bundle.texts.contains(text))
            faults.append("the key " + text + " shows in place of its text");
        else if (bundle.gave(text) && !item->property("mayElide").toBool() && isCutShort(*item))
            faults.append('"' + text + "\" is cut short");
    }
    return faults;
}

QString TextInspector::translate(const char* context, const char* key, const char*, int) const {
    // Lookups by id come without a context; those with one carry source text, not a key.
    if (!context || !*context) {
        const QMutexLocker lock(&mutex_);
        askedKeys_.insert(QString::fromUtf8(key));
    }
    // A null string makes Qt go on to the next translator, so being installed changes no text.
    return {};
}

} // namespace tessarune::test

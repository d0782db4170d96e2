#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace tessarune {

/// The state and the commands of `CustomColorPicker`, which draws it. Points are in the window's coordinates, unless
/// said otherwise.
class ColorPickerBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Writing it raises no `change`.
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor_ NOTIFY selectedColorChanged)
    /// The colour under consideration.
    Q_PROPERTY(QColor previewColor MEMBER previewColor_ NOTIFY previewColorChanged)
    Q_PROPERTY(QString hexText READ hexText NOTIFY hexTextChanged)
    Q_PROPERTY(bool opened READ isOpened NOTIFY openedChanged)
    Q_PROPERTY(bool eyedropping READ isEyedropping NOTIFY eyedroppingChanged)

public:
    using QQuickItem::QQuickItem;
    ~ColorPickerBase() override;

    QString hexText() const { return hexText_; }
    bool isOpened() const { return opened_; }
    bool isEyedropping() const { return !screen_.isNull(); }

    Q_INVOKABLE void open();
    Q_INVOKABLE void closePopUp();
    Q_INVOKABLE void pick(const QColor& color);
    Q_INVOKABLE QPointF popUpPlace(QSizeF popUp, QSizeF window) const;

    /// `point` lies in the spectrum, shown in that size.
    Q_INVOKABLE QColor spectrumAt(QPointF point, QSizeF shown) const;
    Q_INVOKABLE void editHex(const QString& text);
    Q_INVOKABLE QColor hexColor() const;

    Q_INVOKABLE void startEyedropper();
    /// The pointer moves, or taps, outside the open pop-up.
    Q_INVOKABLE void moveOutside(QPointF point);
    Q_INVOKABLE void tapOutside(QPointF point);

signals:
    /// The user has picked a colour.
    void change(const QColor& color);
    void selectedColorChanged();
    void previewColorChanged();
    void hexTextChanged();
    void openedChanged();
    void eyedroppingChanged();

private:
    void preview(const QColor& color);
    void setOpened(bool opened);
    void stopEyedropper();
    QColor screenAt(QPointF point) const;

    QColor selectedColor_ = Qt::black;
    QColor previewColor_ = Qt::black;
    QString hexText_;
    bool opened_ = false;
    /// While the eyedropper is on, a picture of the whole window: taking one at every move would be too slow.
    QImage screen_;
};

} // namespace tessarune

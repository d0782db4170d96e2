/*
 * Drives a colour swatch with a pop-up, a hexadecimal field and an eyedropper. Candidates from the
 * hexadecimal field and the eyedropper go through preview, and only pick makes a colour the
 * selected one. The eyedropper is on exactly while screen_ holds a picture of the window. It also
 * takes a flag in RadioCore, shared by all pickers, and an override cursor, and stopEyedropper
 * gives back all three.
 */
#include "views/popups/settings/color/ColorPickerBase.h"

#include "controllers/RadioCore.h"
#include "skins/Drawings.h"
#include "views/popups/settings/color/ColorRules.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QQuickWindow>

namespace tessarune {
namespace {

QCursor crossHairCursor() {
    // The hot spot is the middle of the 32 by 32 picture.
    return QCursor(QPixmap::fromImage(drawings::render("IcoCrossHair", {32, 32})), 16, 16);
}

} // namespace

ColorPickerBase::~ColorPickerBase() {
    // A picker destroyed with its eyedropper on would otherwise leave the shared flag set and the
    // cross-hair cursor in place.
    stopEyedropper();
}

void ColorPickerBase::open() {
    // The preview starts from the selected colour, by way of its hexadecimal text: blue becomes
    // "FF", which reads as blue again.
    editHex(ColorRules::hexOf(selectedColor_));
    setOpened(true);
}

void ColorPickerBase::closePopUp() {
    stopEyedropper();
    // stopEyedropper does not emit this itself, as the destructor calls it too.
    emit eyedroppingChanged();
    setOpened(false);
}

void ColorPickerBase::setOpened(bool opened) {
    if (std::exchange(opened_, opened) != opened)
        emit openedChanged();
}

void ColorPickerBase::pick(const QColor& color) {
    preview(color);
    selectedColor_ = color;
    emit selectedColorChanged();
    closePopUp();
    // This comes last, so that a listener finds the new colour selected and the pop-up closed.
    emit change(color);
}

void ColorPickerBase::preview(const QColor& color) {
    previewColor_ = color;
    emit previewColorChanged();
}

QPointF ColorPickerBase::popUpPlace(QSizeF popUp, QSizeF window) const {
    return ColorRules::popUpPlace(mapRectToScene(boundingRect()), popUp, window);
}

QColor ColorPickerBase::spectrumAt(QPointF point, QSizeF shown) const {
    return ColorRules::spectrumAt(point, shown);
}

void ColorPickerBase::editHex(const QString& text) {
    hexText_ = text.toUpper();
    emit hexTextChanged();
    preview(hexColor());
}

QColor ColorPickerBase::hexColor() const {
    return ColorRules::colorOfHex(hexText_);
}

void ColorPickerBase::startEyedropper() {
    // One eyedropper at a time in the whole program, this picker's own included.
    if (RadioCore::instance().isPipetteEnabled)
        return;
    screen_ = window()->grabWindow();
    // A grab that failed leaves a null picture; the flag and the cursor are then not taken.
    if (!isEyedropping())
        return;
    RadioCore::instance().isPipetteEnabled = true;
    QGuiApplication::setOverrideCursor(crossHairCursor());
    emit eyedroppingChanged();
}

void ColorPickerBase::stopEyedropper() {
    // Override cursors are stacked, so each restore must answer one set; this test keeps them
    // paired.
    if (!isEyedropping())
        return;
    screen_ = {};
    RadioCore::instance().isPipetteEnabled = false;
    QGuiApplication::restoreOverrideCursor();
}

void ColorPickerBase::moveOutside(QPointF point) {
    if (isEyedropping())
        preview(screenAt(point));
}

void ColorPickerBase::tapOutside(QPointF point) {
    // The swatch is tested first, so a tap on it goes back to the selected colour and is not
    // sampled by the eyedropper.
    if (contains(mapFromScene(point)))
        open();
    else if (isEyedropping())
        pick(screenAt(point));
    else
        closePopUp();
}

QColor ColorPickerBase::screenAt(QPointF point) const {
    // The picture may have more pixels than the window has units: at 1200 pixels for a width of
    // 800, x 400 reads pixel 600. The same scale serves for y.
    const QPointF pixel = point * screen_.width() / window()->width();
    // A point on the far edge, x 800 above, would give pixel 1200, one past the last.
    return screen_.pixel(std::clamp(int(pixel.x()), 0, screen_.width() - 1),
                         std::clamp(int(pixel.y()), 0, screen_.height() - 1));
}

} // namespace tessarune

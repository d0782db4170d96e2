#include "views/popups/pictures/PictureChoicePresenter.h"

#include "controllers/Engine.h"
#include "views/base/WindowStack.h"
#include "views/popups/pictures/PopPictureSelectorPresenter.h"

#include <QPointer>

namespace tessarune {

void PictureChoicePresenter::openSelector() {
    if (!picnum_)
        return;
    windows().open<PopPictureSelectorPresenter>(mode_, *picnum_, [self = QPointer(this)](int number) {
        if (self)
            self->take(number);
    });
}

void PictureChoicePresenter::showPicture() {
    change(source_, stockPicture(engine().pictures(), mode_, *picnum_), &PictureChoicePresenter::sourceChanged);
}

void PictureChoicePresenter::take(int number) {
    if (number == PopPictureSelectorPresenter::CANCELLED || number == *picnum_)
        return;
    *picnum_ = number;
    showPicture();
    emit edited();
}

} // namespace tessarune

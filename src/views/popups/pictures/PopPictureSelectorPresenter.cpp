#include "views/popups/pictures/PopPictureSelectorPresenter.h"

#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroMedias.h"

namespace tessarune {
namespace {

struct Family {
    const char* mode;
    int count;
    QString (SynchroMedias::*address)(int) const;
};

constexpr Family FAMILIES[] = {
    {PopPictureSelectorPresenter::MODE_PIC_RUZIZI, RadioCore::MAX_PIC_RUZIZI, &SynchroMedias::getRuziziPath300x170},
    {PopPictureSelectorPresenter::MODE_PIC_AMBIANCE, RadioCore::MAX_PIC_AMBIANCE,
     &SynchroMedias::getAmbiancePath300x170},
    {PopPictureSelectorPresenter::MODE_PIC_GRID, RadioCore::MAX_PIC_GRID, &SynchroMedias::getGridPath300x170}};

const Family* familyOf(const QString& mode) {
    const auto found = std::ranges::find_if(FAMILIES, [&](const Family& family) { return mode == family.mode; });
    return found == std::end(FAMILIES) ? nullptr : found;
}

} // namespace

QString stockPicture(const SynchroMedias& cache, const QString& mode, int number) {
    const Family* family = familyOf(mode);
    return family ? (cache.*family->address)(number) : QString();
}

PopPictureSelectorPresenter::PopPictureSelectorPresenter(const ViewContext& context, const QString& mode, int num,
                                                         std::function<void(int)> callback)
    : WindowPresenter(context), mode_(mode), callback_(std::move(callback)) {
    if (const Family* family = familyOf(mode)) {
        for (int number = 1; number <= family->count; ++number)
            pictures_.append(stockPicture(engine().pictures(), mode, number));
    }
    setDatas(num);
}

void PopPictureSelectorPresenter::setDatas(int num) {
    if (num >= 1 && num <= pictures_.size())
        change(selectedIndex_, num - 1, &PopPictureSelectorPresenter::selectionChanged);
}

void PopPictureSelectorPresenter::choose(int index) {
    if (index != selectedIndex_)
        answer(index + 1);
}

void PopPictureSelectorPresenter::answer(int number) {
    if (const auto callback = std::exchange(callback_, nullptr))
        callback(number);
    close();
}

} // namespace tessarune

#include "views/popups/radio/PopRadioInfoPresenter.h"

#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroMedias.h"
#include "events/RadioEvents.h"
#include "helpers/Tools.h"
#include "models/AdminParamsItem.h"
#include "models/Radio.h"
#include "platform/Platform.h"
#include "platform/texts/Texts.h"
#include "views/popups/radio/RadioFigures.h"

namespace tessarune {

PopRadioInfoPresenter::PopRadioInfoPresenter(const ViewContext& context, Shared<Radio> radio, bool isGenre)
    : WindowPresenter(context), radio_(std::move(radio)), isGenre_(isGenre) {
    listen(RadioEvents::GET_INFOS_RADIO_RESULT, &PopRadioInfoPresenter::showFigures);
    listen(RadioEvents::LANGUE_CHANGED, &PopRadioInfoPresenter::changed);
    core().getInfoRadio(radio_);
}

void PopRadioInfoPresenter::showFigures(const Value& figures) {
    radio_ = std::make_shared<Radio>(figures["radio"].toRecord());
    figures_ = figures;
    hasFigures_ = true;
    emit changed();
}

QString PopRadioInfoPresenter::title() const {
    return radio_->name;
}

QString PopRadioInfoPresenter::picture() const {
    return engine().pictures().getSuggestionPath300x170(*radio_);
}

QString PopRadioInfoPresenter::description() const {
    return Tools::decRadioInfo(radio_->info, platform().texts.locale());
}

bool PopRadioInfoPresenter::canPlay() const {
    return core().adminParams->has(AdminParamsItem::mode_basic_sug_en);
}

QString PopRadioInfoPresenter::count() const {
    return radioCountLine(figures_);
}

QString PopRadioInfoPresenter::trends() const {
    return figures_["tendances"].toText();
}

QString PopRadioInfoPresenter::languages() const {
    return Tools::translateLangues(figures_["langues"].toText());
}

QString PopRadioInfoPresenter::tempo() const {
    return figures_["tempo"].toText();
}

QString PopRadioInfoPresenter::artists() const {
    return radioArtistLines(figures_["artistes"].toText());
}

QString PopRadioInfoPresenter::recommendations() const {
    return radioRecommendationLines(radio_->recommande);
}

void PopRadioInfoPresenter::play() {
    isGenre_ ? core().playGenre(*radio_) : core().playSuggestion(*radio_);
}

} // namespace tessarune

/*
 * Declares the window that creates a programme, supplying the name check and the sending step that
 * CreationPresenter leaves open.
 */
#pragma once

#include "platform/Shared.h"
#include "views/popups/pictures/CreationPresenter.h"

namespace tessarune {

struct CCModelGroupeItem;

/// Creates a programme, which then opens in its editor.
class PopGridAddPresenter : public CreationPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")

public:
    explicit PopGridAddPresenter(const ViewContext& context);

private:
    bool isNameFree(const QString& name) const override;
    void send(const QString& name) override;
    void openEditor(const Shared<CCModelGroupeItem>& saved);

    // Constant because openEditor() recognises the answer to its own save by this very object.
    const Shared<CCModelGroupeItem> grid_;
};

} // namespace tessarune

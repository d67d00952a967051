/*
 * Spawns a toast for a message while fewer than three are held, and otherwise shows it on the one
 * at the front of the queue, which then moves to the back.
 */
#include "framework/ui-kit/UIPopUps.h"

#include "framework/ui-kit/UIPopupMessage.h"

namespace Corvel {

REGISTER_COMPONENT(UIPopUps)

namespace {

constexpr size_t EnoughToasts = 3;

} // namespace

void UIPopUps::ShowInfoPanel(std::string a_sid, float a_showTime) {
    // Drops the entries of toasts that are gone, so that the front one can be used.
    std::erase(InfoPanels, nullptr);
    if (InfoPanels.size() < EnoughToasts) {
        StartTask(ShowNewInfoPanel(std::move(a_sid), a_showTime));
        return;
    }
    const Ref<UIPopupMessage> oldest = InfoPanels.front();
    InfoPanels.pop_front();
    oldest->Show(a_sid, a_showTime);
    oldest->GetObject().SetAsLastSibling();
    InfoPanels.push_back(oldest);
}

Task<> UIPopUps::ShowNewInfoPanel(std::string a_sid, float a_showTime) {
    // The id is held by value because it is read only after this wait. If no toast comes of it,
    // the message is dropped.
    const Object* instance = co_await InstantiateAsync(InfoPanelRef, {.parent = &GetObject()});
    UIPopupMessage* toast = instance ? instance->GetComponent<UIPopupMessage>() : nullptr;
    if (!toast) co_return;
    toast->Show(a_sid, a_showTime);
    InfoPanels.emplace_back(toast);
}

} // namespace Corvel

/*
 * Answers questions about the interface by filtering the list that VisibleWidgets() gives, fetched
 * afresh by each function that needs it. An answer therefore holds only for the moment of asking
 * and may be out of date after the next frame. Widget lookups by name go through FindAll, so the
 * `#` ordinal works in all of them, while FindInWorld passes over the widgets and searches the
 * scene's colliders.
 */
#include "tools/drive/Sight.h"

#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Qelvar::Drive::Sight {

using namespace Platform;

std::vector<VisibleWidget> FindAll(std::string_view a_name) {
    const std::vector<std::string_view> parts = Split(a_name, '#');
    std::vector<VisibleWidget> found = VisibleWidgets();
    std::erase_if(found,
                  [&](const VisibleWidget& a_seen) { return !a_seen.widget->GetObject().HasPathTail(parts[0]); });
    if (parts.size() == 1) return found;

    // An ordinal that is no number becomes 0 and fails the range check below, so it finds nothing.
    // With three visible cards, `Card#2` gives found[1] and `Card#4` gives an empty list.
    const int ordinal = ParseInt(parts[1]).value_or(0);
    if (ordinal < 1 || ordinal > std::ssize(found)) return {};
    return {found[ordinal - 1]};
}

bool IsVisible(std::string_view a_name) {
    return !FindAll(a_name).empty();
}

bool IsInReach(const VisibleWidget& a_target) {
    const Widget* hit = HitTest(a_target.rect.Center()).widget;
    if (!hit) return false;
    const Object& target = a_target.widget->GetObject();
    // Both directions count: the hit may be a label inside the target, or a panel that the target
    // belongs to. A sibling lying over the centre is neither, so it puts the target out of reach.
    return hit->GetObject().IsWithin(target) || target.IsWithin(hit->GetObject());
}

bool IsTappable(std::string_view a_name) {
    return std::ranges::any_of(FindAll(a_name), &VisibleWidget::tappable);
}

std::vector<std::string> TextsOf(std::string_view a_name) {
    const std::vector<VisibleWidget> owners = FindAll(a_name);
    std::vector<std::string> texts;
    for (const VisibleWidget& seen : VisibleWidgets()) {
        const auto holdsIt = [&](const VisibleWidget& a_owner) {
            return seen.widget->GetObject().IsWithin(a_owner.widget->GetObject());
        };
        // Going through the labels on the outside adds each visible label once, even when one
        // owner lies within another.
        if (seen.label && std::ranges::any_of(owners, holdsIt)) texts.push_back(seen.label->Text());
    }
    return texts;
}

Object* FindInWorld(std::string_view a_name) {
    for (const Collider* collider : Scenes::FindAll<Collider>())
        if (collider->GetObject().HasPathTail(a_name)) return &collider->GetObject();
    return nullptr;
}

std::string Dump() {
    std::string dump;
    for (const VisibleWidget& seen : VisibleWidgets()) {
        const std::string indent(2 * std::ranges::count(seen.path, '/'), ' ');
        const Vec2 size = seen.rect.Size();
        // Rectangles count y upwards, so the top edge is turned round: on a screen 960 high, a
        // max.y of 900 is printed as 60.
        dump += fmt::format("{}{} {:.0f},{:.0f} {:.0f}x{:.0f}", indent, seen.widget->GetObject().Name(),
                            seen.rect.min.x, Screen::Size().y - seen.rect.max.y, size.x, size.y);
        if (seen.label) dump += fmt::format(" {:?}", seen.label->Text());
        if (seen.textClipped) dump += " clipped";
        if (seen.tappable) dump += " tappable";
        dump += '\n';
    }
    return dump;
}

} // namespace Qelvar::Drive::Sight

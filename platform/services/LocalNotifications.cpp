/*
 * Keeps scheduled and displayed reminders in one book and delivers the due ones at start and in
 * each Input phase. Changes go through `Edit`, which marks the book, and the Commit phase writes a
 * marked book to disk. Without a data folder the book lives in memory only.
 */
#include "platform/services/LocalNotifications.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/host/Device.h"

#include <fstream>
#include <sstream>

namespace Platform {

namespace {

using Reminder = LocalNotifications::Reminder;

std::filesystem::path FilePath() {
    return Engine::Settings().dataDir / "notifications.json";
}

void Remove(std::vector<Reminder>& o_reminders, int a_id) {
    std::erase_if(o_reminders, [&](const Reminder& a_reminder) { return a_reminder.id == a_id; });
}

int FirstFreeId(const std::vector<Reminder>& a_reminders) {
    // With 1 and 3 taken this gives 2. Only the list passed in counts, so `Schedule` may reuse the
    // id of a reminder that is still displayed.
    int id = 1;
    while (std::ranges::count(a_reminders, id, &Reminder::id) > 0) ++id;
    return id;
}

} // namespace

std::unique_ptr<NotificationService> NotificationService::MakeLocal() {
    return std::make_unique<LocalNotifications>();
}

LocalNotifications::LocalNotifications() {
    if (!Engine::Settings().dataDir.empty()) {
        // Must come before the delivery below, which works on the book that was read.
        Load();
        Engine::Phase(EPhase::Commit).Add(this, &LocalNotifications::Save);
    }
    // What fell due while the game was closed is delivered before anyone can listen.
    DeliverDue();
    Engine::Phase(EPhase::Input).Add(this, &LocalNotifications::DeliverDue);
}

void LocalNotifications::Initialize(const NotificationChannel& a_channel) {
    Edit().channel = a_channel.id;
}

Task<bool> LocalNotifications::RequestPermission() {
    co_return true;
}

int LocalNotifications::Schedule(const DeviceNotification& a_notification, DateTime a_localTime) {
    const int id = a_notification.id.value_or(FirstFreeId(m_book.scheduled));
    // A reminder scheduled under an id already in use replaces the earlier one.
    Cancel(id);
    Edit().scheduled.push_back(
        {id, a_localTime, a_notification.title, a_notification.body, a_notification.data, a_notification.badge});
    return id;
}

void LocalNotifications::Cancel(int a_id) {
    Remove(Edit().scheduled, a_id);
}

void LocalNotifications::CancelAllScheduled() {
    Edit().scheduled.clear();
}

void LocalNotifications::Dismiss(int a_id) {
    Remove(Edit().displayed, a_id);
}

void LocalNotifications::DismissAllDisplayed() {
    Edit().displayed.clear();
}

void LocalNotifications::ClearBadge() {
    Edit().badge = 0;
}

LocalNotifications::Book& LocalNotifications::Edit() {
    // Set even if the caller then changes nothing, as when `Cancel` finds no such id.
    m_changed = true;
    return m_book;
}

void LocalNotifications::DeliverDue() {
    while (!m_book.scheduled.empty()) {
        // Looked up afresh each round, since a listener may schedule or cancel. At 11:00,
        // reminders for 10:00, 9:30 and 12:00 go out as 9:30, then 10:00, and the last one ends
        // the loop.
        const auto first = std::ranges::min_element(m_book.scheduled, {}, &Reminder::time);
        if (first->time > Clock::Now()) return;
        const Reminder due = *first; // NOLINT(performance-unnecessary-copy-initialization): Cancel removes it
        Cancel(due.id);
        // A displayed reminder with the same id gives way to the new one.
        Dismiss(due.id);
        Edit().displayed.push_back(due);
        Edit().badge = due.badge;
        // Raised last, so a listener already finds the reminder displayed and no longer scheduled,
        // and may change the book itself.
        e_onReceived.Raise({due.id, due.title, due.body, due.data, due.badge});
    }
}

void LocalNotifications::Load() {
    std::ifstream file(FilePath(), std::ios::binary);
    if (!file) return;
    std::ostringstream text;
    text << file.rdbuf();
    try {
        // If reading throws, the assignment never happens and the book stays empty. It is not
        // marked as changed, so the file on disk stays until the next edit is saved.
        m_book = FromJson<Book>(text.view(), FilePath().string());
    } catch (const ReadError& a_error) {
        Log::Warning("The reminders are dropped: {}", a_error.what());
    }
}

void LocalNotifications::Save() {
    // A game that has stopped leaves the reminders as they were written before.
    if (Device::StopReason() || !std::exchange(m_changed, false)) return;
    // By way of another file, so that a kill in the middle leaves the old reminders whole.
    const std::filesystem::path temporary = FilePath() += ".tmp";
    std::error_code error;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // rename puts it in place of the old one.
    const bool written = !(std::ofstream(temporary, std::ios::binary) << ToJson(m_book) << '\n' << std::flush).fail();
    if (written) std::filesystem::rename(temporary, FilePath(), error);
    if (!written || error) Log::Warning("Cannot write to {}", FilePath().string());
}

} // namespace Platform

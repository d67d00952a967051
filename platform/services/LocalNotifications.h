/*
 * Holds its reminders in one Book of scheduled and displayed lists, a channel and a badge. Callers
 * change it through the NotificationService overrides and read it through Contents, which gives no
 * way to write.
 */
#pragma once

#include "platform/core/Reflection.h"
#include "platform/services/NotificationService.h"

#include <vector>

namespace Platform {

/// Keeps the reminders in `notifications.json` in the data folder, and shows none.
class LocalNotifications : public NotificationService {
public:
    struct Reminder {
        int id = 0;
        DateTime time;
        std::string title;
        std::string body;
        std::string data;
        int badge = 0;

        // The macro learns the fields only from this list, so a new field must be named here too.
        RECORD_FIELDS(Reminder, id, time, title, body, data, badge)
    };

    struct Book {
        std::string channel;
        std::vector<Reminder> scheduled;
        std::vector<Reminder> displayed;
        int badge = 0;

        RECORD_FIELDS(Book, channel, scheduled, displayed, badge)
    };

    LocalNotifications();

    void Initialize(const NotificationChannel& a_channel) override;
    Task<bool> RequestPermission() override;
    int Schedule(const DeviceNotification& a_notification, DateTime a_localTime) override;
    void Cancel(int a_id) override;
    void CancelAllScheduled() override;
    void Dismiss(int a_id) override;
    void DismissAllDisplayed() override;
    void ClearBadge() override;

    // Refers to the live book, so later changes show through it. It dies with the service, which
    // Provide destroys when it puts in another.
    const Book& Contents() const { return m_book; }

private:
    Book& Edit();
    void DeliverDue();
    void Load();
    void Save();

    Book m_book;
    bool m_changed = false;
};

} // namespace Platform

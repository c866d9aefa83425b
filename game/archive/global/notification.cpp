#include "game/archive/global/notification.h"

#include "game/archive/format/archive_stream.h"

void ArchiveNotification::_OnClear() {
    _notifications.Clear();
    _notificationCharacter.Clear();
}

void ArchiveNotification::_Transfer(ArchiveStream& io) {
    io(_notifications, _notificationCharacter);
}

void ArchiveNotification::SetDirty(int id, bool dirty) {
    if (const bool* stored = _notifications.Find(id); stored && *stored == dirty)
        return;
    if (dirty)
        _notifications[id] = true;
    else
        _notifications.Remove(id);
    if (const auto* changed = _OnNotificationChanged.Find(id))
        changed->Emit(id, dirty);
}

void ArchiveNotification::AddNotificationListener(int id, Callback<void(int, bool)> listener) {
    _OnNotificationChanged[id].Add(listener);
    if (_notifications.Contains(id))
        listener(id, GetDirty(id));
}

void ArchiveNotification::RemoveNotificationListener(int id, const Owner& owner) {
    if (auto* changed = _OnNotificationChanged.Find(id))
        changed->Remove(owner);
}

void ArchiveNotification::RemoveAllNotificationListener() {
    for (auto& [id, changed] : _OnNotificationChanged)
        changed.Clear();
}

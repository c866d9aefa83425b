/*
 * Keeps the lit marks by id and passes changes on to the listeners of that id. A mark put out is
 * removed, not stored as false, since a missing id reads as unlit. Listeners are neither saved nor
 * cleared with the record.
 */
#include "game/archive/global/notification.h"

#include "game/archive/format/archive_stream.h"
#include "game/archive/record_bounds.h"

void ArchiveNotification::_OnClear() {
    _notifications.Clear();
    _notificationCharacter.Clear();
}

void ArchiveNotification::_Transfer(ArchiveStream& io) {
    // A mark is kept by the id of the screen or button that it lights: a few dozen at most.
    using namespace record_bounds;
    io(AtMost(kSlots, _notifications), AtMost(Kinds<KQCharacterType>(), _notificationCharacter));
}

void ArchiveNotification::SetDirty(int id, bool dirty) {
    if (const bool* stored = _notifications.Find(id); stored && *stored == dirty)
        return;
    if (dirty)
        _notifications[id] = true;
    else
        _notifications.Remove(id);
    // Comes after the store is updated, so a listener that calls `GetDirty` sees the new value; an
    // id without listeners gains no signal.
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

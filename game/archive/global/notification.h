#pragma once

#include "engine/core/callback.h"
#include "engine/core/ordered.h"
#include "game/archive/format/file_archive.h"
#include "game/catalog/people_types.h"

/// Which "something new" marks are lit, by id. Does not save by itself.
class ArchiveNotification : public FileArchiveBase {
public:
    ArchiveNotification() : FileArchiveBase(0x10D21863) {}

    /// Tells the id's listeners, unless the mark is stored with that value already.
    void SetDirty(int id, bool dirty);
    bool GetDirty(int id) const { return _notifications.ValueOr(id); }

    /// A listener of a stored mark is called at once.
    void AddNotificationListener(int id, Callback<void(int, bool)> listener);
    void RemoveNotificationListener(int id, const Owner& owner);
    void RemoveAllNotificationListener();

private:
    void _OnClear() override;
    void _Transfer(ArchiveStream& io) override;

    OrderedMap<int, bool> _notifications;
    OrderedMap<KQCharacterType, bool> _notificationCharacter;
    OrderedMap<int, Signal<int, bool>> _OnNotificationChanged;
};

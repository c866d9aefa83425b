#pragma once

#include "engine/core/date_time.h"
#include "engine/platform/files.h"
#include "game/core/define.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// Makes each purchase again from the same save with a kill after each of its writes, over the
/// fixture `Base` that runs the game. After a relaunch, every file that the purchase changes must
/// hold what it held before the purchase, or what it holds after a whole one: never the goods
/// without the payment, or the other way round.
template <class Base>
class PurchaseKills : public Base {
protected:
    using Folder = std::map<std::string, std::string>;
    using Buy = std::function<void()>;

    /// More writes than any purchase makes, so that the last kill comes after all of them.
    static constexpr int kMostWrites = 8;

    /// Every purchase starts from the save as it is now, and at this moment, so that what it
    /// stamps with the time is the same each time.
    void KeepTheStart() {
        _start = Files();
        _startTime = this->platform.utcNow;
    }

    Folder Files() const {
        Folder folder;
        for (const auto& entry : std::filesystem::directory_iterator(this->platform.SaveFolder()))
            if (const std::string name = entry.path().filename(); name.starts_with("abadata_"))
                folder[name] = files::Read(entry.path()).value_or("");
        return folder;
    }

    /// Every file that the purchase changes holds, after each kill, all of before or all of after.
    void ExpectWholeOrNotMade(const char* purchase, const Buy& buy) {
        const Folder none = BuyFromTheStart(buy, 0);
        const Folder whole = BuyFromTheStart(buy, INT32_MAX);
        std::vector<std::string> changed;
        for (const auto& [name, bytes] : whole)
            if (none.contains(name) && none.at(name) != bytes)
                changed.push_back(name);
        ASSERT_GE(changed.size(), 2u) << purchase << " changes the payment and its goods";
        ASSERT_TRUE(std::ranges::find(changed, Define::FileNameArchiveItems) != changed.end())
            << purchase;
        for (int writes = 1; writes <= kMostWrites; ++writes) {
            const Folder killed = BuyFromTheStart(buy, writes);
            const auto holds = [&](const Folder& outcome) {
                return std::ranges::all_of(changed, [&](const std::string& name) {
                    return killed.contains(name) && killed.at(name) == outcome.at(name);
                });
            };
            EXPECT_TRUE(holds(none) || holds(whole))
                << purchase << " killed after " << writes
                << " writes:" << Outcomes(changed, killed, none, whole);
        }
    }

    /// The save folder after making the purchase from the start, with a kill after `writes`
    /// writes, and a relaunch. `setUp`, when given, runs after each relaunch before the purchase,
    /// with every write made.
    Folder BuyFromTheStart(const Buy& buy, int writes, const Buy& setUp = {}) {
        const std::filesystem::path folder = this->platform.SaveFolder();
        this->platform.utcNow = _startTime;
        this->Relaunch();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (!_start.contains(entry.path().filename()))
                files::Remove(entry.path());
        for (const auto& [name, bytes] : _start)
            files::Write(folder / name, bytes);
        this->Relaunch();
        if (setUp)
            setUp();
        {
            const files::FailingWrites kill(files::WriteStep::Rename, writes);
            buy();
        }
        this->Relaunch();
        Folder after = Files();
        after.erase(Define::FileNameArchiveAppInfo);  // The play time.
        return after;
    }

private:
    /// Which changed file holds what: "name: before", "name: after" or "name: neither".
    static std::string Outcomes(const std::vector<std::string>& changed, const Folder& killed,
                                const Folder& none, const Folder& whole) {
        std::string said;
        for (const std::string& name : changed) {
            const std::string bytes = killed.contains(name) ? killed.at(name) : "";
            said += "\n  " + name + ": " +
                    (bytes == none.at(name)    ? "before"
                     : bytes == whole.at(name) ? "after"
                                               : "neither");
        }
        return said;
    }

    Folder _start;
    DateTime _startTime;
};

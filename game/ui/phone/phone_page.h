#pragma once

#include "game/catalog/tab_types.h"
#include "game/core/objects/pool_item.h"

class KQPfUIHandClick;
class KQPfUIMyGameTabMenuHandler;
struct KQStaticTaskInfoData;

/// A node of a phone app's tree of pages: it slides in and out, and shows one of its child pages at
/// a time. Every page starts hidden, and keeps its current child while it is hidden.
///
/// The component's own node stays active, so it is enabled whenever its parent page shows, whether
/// or not it is the current child.
class PhonePage : public KQObjectPoolItemBase {
public:
    // Set by the template; the first three are required.
    KQTabMenuItemType _tabpageType = KQTabMenuItemType::None;
    Ref<Node> _pivotShow;  ///< A child; active exactly while the page shows.
    Ref<Node> _pivotMove;
    Vec3 _hideLocalPos{0};    ///< It leaves by this offset, and enters from the opposite one.
    float _durationMove = 0;  ///< Seconds that its children take to slide.
    Ref<KQPfUIMyGameTabMenuHandler> _tabMainMenu;
    std::vector<Ref<PhonePage>> _tabPages;                        ///< Each of another type.
    KQTabMenuItemType _defaultTabMenu = KQTabMenuItemType::None;  ///< None is the first child.

    KQTabMenuItemType TabPageType() const { return _tabpageType; }
    KQPfUIMyGameTabMenuHandler* TabMainMenu() const { return _tabMainMenu; }
    /// Null at the root.
    PhonePage* ParentPage() const { return _parentPage; }
    /// The direct child of that type, or null.
    PhonePage* GetPageFor(KQTabMenuItemType tab) const;
    /// The current child; null until the first one is opened.
    PhonePage* GetActiveTabMenu() const { return _currentTabPage; }
    KQTabMenuItemType GetActiveTabMenuType() const;

    /// Returns the child of that type, or null when there is none.
    PhonePage* SetActiveTabMenu(KQTabMenuItemType tab);
    /// A `subTab` of None leaves the main tab on the child that it had.
    void SetActiveTabMenu(KQTabMenuItemType mainTab, KQTabMenuItemType subTab);
    void RefreshTabMenuBadge();

    /// Seconds; 0 or less is at once. Showing a page that is sliding out brings it back.
    virtual void ShowPage(float duration);
    virtual void HidePage(float duration);
    /// Called by the parent in its first frame, before it opens its default child. The page may
    /// have been enabled and shown before that.
    virtual void InitializeWith(KQTabMenuItemType type);
    /// Reaches every page below this one.
    virtual void NotifyOnOrderAppClosing();

    /// Of this page alone: its children keep their lists for the next opening.
    virtual void Cleanup() {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }

protected:
    /// The tab that the hand should point at.
    struct TabHint {
        KQTabMenuItemType tab = KQTabMenuItemType::None;
        bool isByTask = true;  ///< Shows only for a task that wants arrows.
    };

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnEnable() {}
    virtual void _MyOnDisable() {}
    virtual void _MyOnDestroy() {}
    virtual void OnShowPage() {}
    virtual void OnHidePage() {}
    /// Once for each child, while this page sets itself up.
    virtual void _OnChildRegistered(PhonePage& /*child*/) {}
    /// After another child has become the current one.
    virtual void _OnActiveTabMenu(KQTabMenuItemType tab);
    /// After a page further down has changed its current child: `pages` holds that child, then
    /// each page above it up to the one just below this one.
    virtual void _OnActiveTabMenuInSubPage(const std::vector<PhonePage*>& /*pages*/) {}

    /// The step that the player has reached in this app's chain of tasks; null after the last.
    virtual const KQStaticTaskInfoData* _GetCurrentWorkingTask() const = 0;
    /// Asked one frame after the page is enabled.
    virtual TabHint _TutorialArrow_GetTabToShow(const KQStaticTaskInfoData&) const { return {}; }
    /// For a page with a list: scrolls to what the task needs.
    virtual void _TryToMovePaneForTutorialArrow() {}
    void _TryToShowArrowTutorial();
    void _ClearArrowTutorial();

    /// Sets the page up, once. False for one whose template lacks what is required.
    bool _VerifyAwake();
    PhonePage* _InvokeTabMenu(KQTabMenuItemType tab, float duration);
    void _SetDefaultTabPage();
    void _KillTween();

    Vec3 _pivotMoveOrigianlLocalPos{0};  ///< Where `_pivotMove` rests.

private:
    Routine _CoroutineShowArrowTutorial();
    void _TryToInvokeActiveTabMenuInSubPageEvent();

    Ref<PhonePage> _parentPage;
    Ref<PhonePage> _currentTabPage;
    Lease<KQPfUIHandClick> _handClick;
    KQTabMenuItemType _uiTutorialTargetTab = KQTabMenuItemType::None;
    bool _awakeVerified = false;
    bool _isSlidingOut = false;
};

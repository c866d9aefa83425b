/*
 * Plays the level mode through StoreTest and looks at what the player would see or own afterwards.
 * Actions arrive as touches through Press and Tap, or as direct calls of a screen's handler, and
 * frames or seconds then run before the result is read. A won level leads from its success screen
 * to the menu scene, whose tabs, counters and shop are worked through ControllerGameMainScene. The
 * remaining tests build notices, road pieces and pooled templates without that scene.
 */
#include "content/screens/kit/kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/define.h"
#include "game/core/object_pool.h"
#include "game/dialogs/settings.h"
#include "game/dialogs/shop_window.h"
#include "game/effects/messages.h"
#include "game/level_mode/level_notices.h"
#include "game/level_mode/main_scene.h"
#include "game/level_mode/menus.h"
#include "game/level_mode/multiplier_picker.h"
#include "game/level_mode/road.h"
#include "game/services/ad_manager.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/money_counter.h"
#include "tests/support/store_test.h"

#include <gmock/gmock.h>

namespace {

// Carries a level to its success screen and recognises the way back to the menu from there.
class LevelModeTest : public StoreTest {
protected:
    // Goes through a touch at the button's centre rather than its handler, so the input path is
    // tested along with what the button does.
    void Press(const KQPfUISimpleButton& button) { Tap(button.GetCenterPosition()); }

    // Ends the day by calling ProcessSuccess instead of playing it through, then gives the screen
    // five seconds to come up. The bonus has been added to the saved money by the time this
    // returns, which both payout tests build on.
    KQPfUIMenuPlayResultSuccess& WinALevel() {
        SkipGuidance();
        StartDay();
        Controller().ProcessSuccess();
        RunFor(5);
        return Controller().UI().MenuPlayResultSuccess();
    }

    // Gives false when the scene has not changed within the limit, so the caller's EXPECT reports
    // it and the test goes on to its money checks.
    bool ReachesTheMenuScene() {
        return RunUntil([] { return GetScenes().CurrentName() == KQSceneManager::kMain; }, 20);
    }
};

TEST_F(LevelModeTest, ContinuingKeepsTheBonusAsItIs) {
    const auto& screen = WinALevel();
    // Read after the win, so the plain bonus is already in it and continuing must add nothing
    // more.
    const float money = Archives().Items().Money();
    Press(*screen._btnContinueInRV);
    EXPECT_TRUE(ReachesTheMenuScene());
    EXPECT_EQ(Archives().Items().Money(), money);
}

TEST_F(LevelModeTest, AVideoMultipliesTheBonusByWhatWasPicked) {
    const auto& screen = WinALevel();
    const float bonus = GameState::Current().GameResult.TotalBonusMoney;
    // The balance already holds the plain bonus, so taking it off gives the balance before the
    // win. With 150 saved and a bonus of 50, before is 100; a multiplier of 3 must then end at 100
    // + 50 * 3 = 250, not at 150 + 150 = 300.
    const float before = Archives().Items().Money() - bonus;
    // Must exist before the press, or the message logged while the reward is claimed would be
    // missed.
    const LogCapture log;
    Press(*screen._btnClaimWithADInRV);
    // Read right after the press, before the wait below takes the game to another scene.
    const float multiplier = screen._chooseMultiplier->GetCurrentMultiplier();
    // With a multiplier of 1 the money check below would pass even if nothing had been multiplied.
    EXPECT_GT(multiplier, 1);
    EXPECT_TRUE(ReachesTheMenuScene());
    EXPECT_EQ(Archives().Items().Money(), before + bonus * multiplier);
    // The session counts only the first 64 kinds of reward; the level's are numbered beyond them.
    EXPECT_THAT(log.Text(), testing::HasSubstr("[Analytics Manager] The custom event ID  you are "
                                               "trying to send is out of bounds"));
}

TEST_F(LevelModeTest, TheSuccessScreenHidesItsButtonsForAGameWithoutVideos) {
    auto& screen = WinALevel();
    EXPECT_FALSE(screen._rootNotUsingRV->IsActiveInHierarchy());
    // Read before the handler runs, because showing a video may use up the loaded one. The toast
    // at the end must appear exactly when none was ready.
    const bool ready = Hub().AD->IsRewardLoaded();
    screen._OnButtonShowADAndCollect();
    // The continue buttons of both layouts are switched off, whether or not a video was ready to
    // show.
    EXPECT_FALSE(screen._btnContinueInRV->GetEnabled());
    EXPECT_FALSE(screen._btnContinueInNoRV->GetEnabled());
    EXPECT_EQ(GetScenes().Find<KQPfUIEffectToastMessage>() != nullptr, !ready);
}

TEST_F(LevelModeTest, ShareTextsKeepTheirDecimals) {
    using Screen = KQPfUIMenuPlayResultSuccess;
    // Takes a fraction and writes no needless zeros: 0.875 keeps its one decimal, while 0.5
    // becomes 50% and not 50.0%.
    for (const auto& [accuracy, text] : {std::pair{0.875f, "87.5%"}, {0.5f, "50%"}, {1.0f, "100%"}})
        EXPECT_EQ(Screen::_AccuracyPercentToString(accuracy), text);
    // This one keeps two decimals even when they are zeros.
    EXPECT_EQ(Screen::_ToPercentageText(0.5f), "50.00%");
    // 12.345 becomes 12.35, so the last digit is rounded and not cut off.
    EXPECT_EQ(Screen::_ToPercentageText(0.12345f), "12.35%");
}

TEST_F(LevelModeTest, TheMenuSceneShowsOnePanelAndOneSettingsDialog) {
    KQSceneManager::LoadMain();
    // Stops as soon as the controller can be found, early enough to see the panels before its
    // first frame. It is an ASSERT because the next line dereferences the result.
    ASSERT_TRUE(RunUntil([] { return GetScenes().Find<ControllerGameMainScene>(); }));
    auto& menu = *GetScenes().Find<ControllerGameMainScene>();
    // Looks the panels up anew at each call and lists them in a fixed order: shop, characters,
    // battle, equipment, challenge.
    const auto shown = [&] {
        const ControllerUIMainScene& ui = *menu.UI();
        std::vector<bool> shown;
        for (const Node* pivot :
             {&ui.MenuShop->_pivot->GetNode(), &ui.MenuCharacters->_pivot->GetNode(),
              &ui.MenuBattle->_pivot->GetNode(), &ui.MenuEquipment->_pivot->GetNode(),
              &ui.MenuChallenge->_pivot->GetNode()})
            shown.push_back(pivot->IsActiveInHierarchy());
        return shown;
    };
    // Hidden from its creation; its first frame opens the shop.
    EXPECT_EQ(shown(), std::vector<bool>(5, false));
    RunFrames(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
    RunFor(1);
    // Play_Store is the tab of the shop, which is open already, so choosing it again must not
    // close it.
    menu.SetActiveTabMenu(KQTabMenuItemType::Play_Store, true);
    RunFor(1);
    EXPECT_TRUE(menu.UI()->MenuShop->_pivot->GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(menu.UI()->MenuBattle->_pivot->GetNode().IsActiveInHierarchy());
    Press(*menu._btnSetting);
    // The second press lands on the same spot and must not stack another dialog on the first.
    Press(*menu._btnSetting);
    EXPECT_EQ(GetScenes().FindAll<KQPfUISetting>().size(), 1u);
}

TEST_F(LevelModeTest, EachTabOfTheMenuSceneSlidesInItsOwnPanelAlone) {
    KQSceneManager::LoadMain();
    ASSERT_TRUE(RunUntil([] { return GetScenes().Find<ControllerGameMainScene>(); }));
    auto& menu = *GetScenes().Find<ControllerGameMainScene>();
    RunFor(1);
    const ControllerUIMainScene& ui = *menu.UI();
    // The position in this array is the number used in the table below: Play_Bank shows 3, the
    // equipment panel, and Play_Manage shows 1, the characters. The challenge panel at 4 is chosen
    // by none of the tabs tried and has to stay hidden throughout.
    const KQPfUIMainSceneUIBase* const panels[] = {ui.MenuShop, ui.MenuCharacters, ui.MenuBattle,
                                                   ui.MenuEquipment, ui.MenuChallenge};
    // From the right and back from the left, so that each tab follows one on either side.
    for (const auto& [tab, shown] : {std::pair{KQTabMenuItemType::Play_Bank, 3},
                                     {KQTabMenuItemType::Play_Manage, 1},
                                     {KQTabMenuItemType::Play_Staff, 2},
                                     {KQTabMenuItemType::Play_Store, 0}}) {
        menu.SetActiveTabMenu(tab, true);
        // The panels slide, so the one that leaves may still be active until this second has
        // passed.
        RunFor(1);
        for (int panel = 0; panel < 5; ++panel)
            EXPECT_EQ(panels[panel]->_pivot->GetNode().IsActiveInHierarchy(), panel == shown)
                << EnumName(tab) << ", panel " << panel;
    }
}

// The panels' own controller shows the battle panel on its first frame; the scene's controller,
// held back here, would switch to the shop in the same frame.
TEST_F(LevelModeTest, TheMenuScenesPanelsOpenOnTheBattleByThemselves) {
    KQSceneManager::LoadMain();
    ASSERT_TRUE(RunUntil([] { return GetScenes().Find<ControllerGameMainScene>(); }));
    auto& menu = *GetScenes().Find<ControllerGameMainScene>();
    menu.SetEnabled(false);
    RunFrames(1);
    const ControllerUIMainScene& ui = *menu.UI();
    EXPECT_TRUE(ui.MenuBattle->_pivot->GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(ui.MenuShop->_pivot->GetNode().IsActiveInHierarchy());
}

// Its button is silent, and the card plays the one click.
TEST_F(LevelModeTest, ACharacterCardClicksOnceAndTellsItsList) {
    Instantiate("LevelMode/LevelPanel")
        ->GetInChildren<KQPfUIMainSceneLevelsSample>()
        ->ShowUI(true, 0);
    RunFrames(2);
    auto& card = *GetScenes().Find<KQPfUIMainMenuCharacterItem>();
    int told = 0;
    // The test puts itself in the place of the list that the card reports to.
    card.OnCharacterItemClicked = {Owner::Forever(), [&](auto&) { ++told; }};
    // Counts the sources under the hub that are playing the button click, on inactive nodes too.
    // The test compares two counts, so a click still sounding from earlier does no harm, while a
    // card and button that both clicked would give before + 2.
    const auto clicks = [] {
        return std::ranges::count_if(
            Hub().GetNode().GetAllInChildren<AudioSource>(Inactive::Include),
            [](const AudioSource* source) {
                return source->IsPlaying() && source->clip == Hub().Audio->_sfxButtonClick;
            });
    };
    const auto before = clicks();
    Tap(kit::RectOf(card.GetNode()).WorldCenter());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(clicks(), before + 1);
}

TEST_F(LevelModeTest, TheMenuScenesShopWindowKnowsItsPanelAndCanWaitABeatToEnable) {
    KQSceneManager::LoadMain();
    ASSERT_TRUE(RunUntil([] { return GetScenes().Find<ControllerGameMainScene>(); }));
    RunFrames(2);
    const KQPfUIMainSceneShop& panel = *GetScenes().Find<ControllerGameMainScene>()->UI()->MenuShop;
    KQPfUIWindowShop& window = *panel._shop;
    EXPECT_EQ(window.MainSceneShopRef.Get(), &panel);
    // The two checks enclose the delay: after one frame the buttons still have their old state,
    // and 0.2 seconds later they have the new one.
    window.EnableButtonsAfterABeat(false);
    RunFrames(1);
    EXPECT_TRUE(window._btnMoneyPackRV->_buttonTile->GetEnabled());
    RunFor(0.2f);
    EXPECT_FALSE(window._btnMoneyPackRV->_buttonTile->GetEnabled());
    EXPECT_FALSE(window._btnEnergyPackRV->_buttonTile->GetEnabled());
}

TEST_F(LevelModeTest, TheMenuScenesCountersShowWhatIsSavedOnAChange) {
    KQSceneManager::LoadMain();
    ASSERT_TRUE(RunUntil([] { return GetScenes().Find<ControllerGameMainScene>(); }));
    RunFrames(2);
    auto& menu = *GetScenes().Find<ControllerGameMainScene>();
    Archives().Items().SetMoney(1234);
    Archives().Items().SetGem(56);
    // The handlers are given 1, which matches neither saved amount, so a counter that showed its
    // argument instead of the archive would read 1 and fail.
    menu._OnMoneyChanged(1);
    menu._OnGemChanged(1);
    EXPECT_EQ(menu.UIMoney->Money(), 1234);
    EXPECT_EQ(menu.UIGem->Money(), 56);
}

TEST_F(LevelModeTest, AShopVideoWaitsOutItsCooldownButNotAClockTurnedBack) {
    KQSceneManager::LoadMain();
    RunFor(1);
    auto& menu = *GetScenes().Find<ControllerGameMainScene>();
    menu.SetActiveTabMenu(KQTabMenuItemType::Play_Store, true);
    RunFor(1);
    KQPfUIMainSceneShop& shop = *menu.UI()->MenuShop;
    // A reference into the archive: assigning to it sets the cooldown that the shop reads, and the
    // last check sees what the shop has written back. EnergyPackRV is the item that waits on it
    // here, and it pays in money, so the balance tells whether it paid.
    DateTime& cooldown = Archives().RVStatus().NextRewardCoinInShop;
    const float money = Archives().Items().Money();

    cooldown = Time::UtcNow().AddSeconds(60);
    shop._OnShopItemRVClicked(KQShopItem::EnergyPackRV);
    RunFor(5);
    EXPECT_EQ(Archives().Items().Money(), money) << "a minute of the cooldown is left";

    // As it stands when the clock has been turned back a year since the last video.
    cooldown = Time::UtcNow().AddSeconds(365 * 24 * 3600.0);
    // A wait far longer than one whole period cannot come from the last video, so it must not hold
    // the player back.
    shop._OnShopItemRVClicked(KQShopItem::EnergyPackRV);
    RunFor(5);
    EXPECT_GT(Archives().Items().Money(), money);
    // The payout replaces the year with at most one period, turned from minutes into seconds. It
    // is an upper bound and not an equality because time has passed since the click.
    EXPECT_LE(cooldown, Time::UtcNow().AddSeconds(60.0 * Define::CoinPackRVPeriodInMinute));
}

TEST_F(LevelModeTest, TheNoticesEndByThemselves) {
    // A Lease turns false once its object has gone back, which is how the end of both notices is
    // seen below. The test itself returns neither of them.
    const Lease goal = Pool().PopupObject<KQPfUIGoal>(PoolId::KQPfUIGoal);
    goal->StartRoutine(goal->RoutineShowTargetGoal(3, 25));
    int answers = 0;
    const Lease warning =
        Pool().PopupObject<KQPfUILevelDifficultyInfo>(PoolId::KQPfUILevelDifficultyInfo);
    warning->StartLevelDifficultyInfo(
        KQPfUILevelDifficultyInfo::KQDifficultyInfoLevelDifficulty::LevelHard,
        {Owner::Forever(), [&] { ++answers; }});
    RunFor(1);
    // Kept as a value, because the notice may be leaving when the second tap is made. That tap
    // must not call the answer again.
    const Vec2 play = warning->_btnPlay->GetCenterPosition();
    Tap(play);
    Tap(play);
    EXPECT_TRUE(RunUntil([&] { return !goal && !warning; }));
    EXPECT_EQ(answers, 1);
}

// A piece tiles its floor at creation only with a material index of 0 or more, and on its first
// frame in any case.
TEST_F(LevelModeTest, ARoadPieceTilesItsFloorAtCreationOnlyWithAMaterialIndex) {
    for (const int index : {0, -1}) {
        Node& piece = Instantiate({"Test", [index](Node& root) {
                                       auto& road = root.Add<KQPfRoadBase>();
                                       Node& floor = root.AddChild("Floor");
                                       // The floor is 3 long, and the tiling of 15 expected below
                                       // is five times that.
                                       floor.SetLocalScale({1, 1, 3});
                                       auto& renderer = floor.Add<MeshRenderer>();
                                       // A fresh material for each piece, so the tiling given to
                                       // the first cannot show up on the second.
                                       renderer.materials = {Material::Make()};
                                       road._scalingRoot = floor;
                                       road._meshFloorTexture = renderer;
                                       // Has to be set while the template is being built, since
                                       // the piece reads it at its creation.
                                       road._materialIndex = index;
                                   }});
        const auto tiling = [&] {
            return piece.GetInChildren<MeshRenderer>()->SharedMaterial()->GetTextureScale(
                property::kBaseMap);
        };
        // With an index of -1 the new material still has its own scale of 1 here, and reaches 15 a
        // frame later.
        EXPECT_EQ(tiling().y, index >= 0 ? 15 : 1) << index;
        RunFrames(1);
        EXPECT_EQ(tiling().y, 15) << index;
    }
}

TEST_F(LevelModeTest, ARoadsPiecesJoinIntoOnePath) {
    auto& road = *Instantiate("LevelMode/Road")->Get<KQPfRoadMap>();
    // Set before BuildRoad, which lays as many pieces as this says.
    road.RoadPieceCount = 3;
    ASSERT_TRUE(road.BuildRoad());
    RunFrames();
    std::vector<Ref<SplinePath>> paths;
    for (const auto* element : road.GetNode().GetAllInChildren<KQPfRoadPathElement>())
        paths.push_back(element->RoadPath);
    KQRoadPath whole;
    ASSERT_TRUE(whole.BuildPath(paths, CreateNode("Path")));
    // The joined path must be as long as its three pieces laid end to end; a gap or an overlap at
    // a joint would change the sum. The tolerance allows for rounding in the measured curve.
    EXPECT_NEAR(whole.Path()->Length(), 3 * road.RoadPieceLength, 0.01f);

    // A colour reaches every material of one piece, and no other piece.
    auto pieces = road.GetNode().GetAllInChildren<KQPfRoadBase>();
    ASSERT_EQ(pieces.size(), 3u);
    MeshRenderer& floor = *pieces[0]->_meshFloorTexture;
    // Puts the second piece's material on the first piece's floor as well, so the two now share
    // it. Colouring that material in place would also colour the neighbour, which the last check
    // rules out.
    floor.materials.push_back(pieces[1]->_meshFloorTexture->SharedMaterial());
    pieces[0]->SetRoadColor(Color::Hex(0x336699));
    for (const MaterialPtr& material : floor.materials)
        EXPECT_EQ(material->GetColor(), Color::Hex(0x336699));
    EXPECT_NE(pieces[1]->_meshFloorTexture->SharedMaterial()->GetColor(), Color::Hex(0x336699));
}

/// Ids that nothing sends for: the foods of kinds that no truck sells, a courier and a quest.
constexpr PoolId kNeverPopped[] = {
    PoolId::KQPfIngredientPizzaDough,  PoolId::KQPfIngredientTomatoSauce,
    PoolId::KQPfIngredientBBQSauce,    PoolId::KQPfIngredientBuffaloSauce,
    PoolId::KQPfIngredientCheese,      PoolId::KQPfIngredientPepperoni,
    PoolId::KQPfIngredientMushroom,    PoolId::KQPfIngredientBlackOlive,
    PoolId::KQPfIngredientGreenPepper, PoolId::KQPfIngredientSausage,
    PoolId::KQPfIngredientSteak,       PoolId::KQPfIngredientChicken,
    PoolId::KQPfIngredientCola,        PoolId::KQPfIngredientLemonLime,
    PoolId::KQPfIngredientFrenchFries, PoolId::KQPfIngredientCheeseStick,
    PoolId::KQPfPizzaWorkingBoard,     PoolId::KQPfFoodObjectPizza,
    PoolId::KQPfNPCDeliveryMan,        PoolId::KQPfUIDialogDailyQuest,
};

TEST_F(LevelModeTest, EveryIdThatIsSentForHasATemplate) {
    // Collected rather than checked one at a time, so a single failure names all the ids without a
    // template.
    std::vector<std::string> missing;
    for (const PoolId id : EnumValues<PoolId>()) {
        const std::string_view name = EnumName(id);
        // None and the names that end in Begin or End mark places in the enum and stand for no
        // object. A real id with such an ending would be passed over here.
        const bool isBound = id == PoolId::None || name.ends_with("Begin") || name.ends_with("End");
        if (!isBound && !Contains(kNeverPopped, id) && !GetResources().Find<Template>(PathOf(id)))
            missing.emplace_back(name);
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "pool ids that no AddPooled gives a template";
}

TEST_F(LevelModeTest, EveryPooledTemplateComesOutAndGoesBack) {
    for (const PoolId id : EnumValues<PoolId>()) {
        // An id without a template has nothing to make; the test above decides whether that is
        // allowed.
        if (!GetResources().Find<Template>(PathOf(id)))
            continue;
        SCOPED_TRACE(EnumName(id));
        // Made once outside the pool to learn whether it carries the pool's component. Templates
        // without it are only created and destroyed.
        Node& made = *Instantiate(PathOf(id));
        const bool isPooled = made.Get<KQObjectPoolItemBase>();
        made.Destroy();
        // The second round asks for the id again after a return, so state left over from the first
        // use has a chance to show.
        for (int use = 0; isPooled && use < 2; ++use) {
            auto* item = Pool().PopupObject<KQObjectPoolItemBase>(id);
            ASSERT_TRUE(item);
            RunFrames();
            Pool().ReturnObject(item);
        }
        RunFrames();
        // Checked inside the loop, so a fault is reported under the id that was in use when it
        // arose.
        EXPECT_EQ(Faults().Take(), std::vector<std::string>{});
    }
}

}  // namespace

#pragma once

#include "core/CurrencyType.h"
#include "core/Instanced.h"
#include "core/PopupQueue.h"
#include "core/RestaurantName.h"
#include "engine/base/Color.h"
#include "engine/ui/Sprite.h"

namespace game {

class BoosterPanel;
class CleanZoneInstantlyPanel;
class DailyQuestPanel;
class DirtyZone;
class FreeRewardPanel;
class SkinOfferPanel;
class UIShake;
class UpgradePanel;
struct PreExitGame;
struct ShowSpecialOffer;
enum class BoosterType;
enum class VersionName;

/// A restaurant's HUD: its standing widgets, which others write directly, the way into every panel, the popup queue,
/// and the effects that make earnings visible. A widget, panel or template that the scene leaves empty is skipped.
class UIManager final : public Instanced<UIManager> {
public:
    /// The first delay of the staggered effects.
    static constexpr float IncomeEffectMinDelay = 0.1f;
    /// The last move of gems and tickets.
    static constexpr float IncomeMoveDuration = 0.4f;

    // Standing widgets
    Ref<Text> coinAmountText, gemAmountText, ticketAmountText, skipItAmountText;
    Ref<Image> levelProgressImage;
    Ref<Text> levelProgressText;
    Ref<Image> shopHint, mapHint;
    Ref<Object> upgradeHintImage;
    /// While false, the upgrade hint stays as it is.
    bool updateHint = true;
    Ref<Object> mapTutBox;
    Ref<Object> leftButtons, rightButtons;
    Ref<Text> dailyRewardTimer;
    Ref<Image> zoomImage;
    Sprite zoomIn, zoomOut;

    // The booster indicator
    Ref<Object> boosterTimerBox;
    Ref<Text> boosterTimerText;
    Ref<Image> boosterIcon;
    Sprite playerSpeedSprite, unlimitedStackSprite, lessTrashSprite, nightBoosterSprite;
    Ref<ParticleSystem> money2xParticle;

    // Day and night
    Ref<Text> daylightTimerText;
    Ref<Image> daylightProgress, sunIcon, moonIcon;

    // The 24-hour unlocks
    Ref<Object> skateboardTimerBox, stackX2DayBox, cleanBotTimerBox;
    Ref<Text> skateboardTimerText, stackX2DayTimerText, cleanBotTimerText;

    // Dust, deliveries, lost objects and breath
    Ref<Image> dustyFloorProgress, dustyFloorAlert, dirtyFloorIconDisabled;
    Ref<Object> deliveryTimerBox, deliveryEnabledButton, deliveryDisabledButton, deliveryTutBox;
    Ref<Text> deliveryTimerText;
    /// The second lies over the first, and pops when the count changes.
    Ref<Text> lostObjectText, lostObjectText2;
    Ref<Object> underWaterProgress;
    Ref<Image> underWaterProgressBar;
    Gradient progressColor;

    // Parents of what is created
    Ref<Canvas> gameCanvas, notifyCanvas;
    Ref<Object> panels;

    // Flying icons. No effect destroys them: each template removes its own copy, with a `DestroyOnTime` for example.
    Template moneyPrefab, starUIPrefab, gemUIPreafab, ticketUIPrefab;
    std::vector<Template> moneyPrefabs;
    Ref<Image> moneyIcon, gemIcon, ticketIcon;
    Ref<Object> progressLevelBox;
    /// An `Animator` beside the first two takes the trigger "Scale".
    Ref<UIShake> moneyBox, gemBox, ticketBox;

    // Panels in the scene, hidden at first
    Ref<Object> upgradePanel, settingsPanel, nightClubPanel, dayFinishPanel, dayStartPanel, offlineEarningPanel,
        cleanBotPanel, deliveryCustomerPanel, denugPanel, skipDeliveryTimePanel, allScenesPanel, KestQuitGamePanel;
    /// The restaurants map.
    Ref<Object> taxiPanel;
    Ref<CleanZoneInstantlyPanel> dirtyZoneInstantCleanPanel;
    Ref<FreeRewardPanel> freeRewardPanel;
    Ref<DailyQuestPanel> questPanel;
    Ref<BoosterPanel> boosterPanel;
    Ref<SkinOfferPanel> skinOfferPanel;

    /// Panels that are copied for each request. These start shown.
    Template shopPrefab, storePrefab, specialOfferPanel, characterSelectionPanel;
    /// These start hidden, and the queue opens them.
    Template ticketPanel, skateboardPurchasePanel, doubleCapacityPurchasePanel, cleanBotPurchasePanel;

    /// The component on `upgradePanel`, from the start on.
    Ref<UpgradePanel> upgradePanelManager;

    // The HUD

    /// "12.3", "1.5K", "2.3M".
    static std::string NumberToDisplayText(double num);
    void ShowUIButtons(bool show);
    void UpdateLevelProgress();
    void UpdateShopHint();
    void ResetDailyRewardTimer();
    void OnZoomBtnClicked();
    void ChangeZoomIcon(bool isZoomedOut);
    /// Shows the delivery customer, and then the machine that makes its order.
    void OnVipCustomerButtonClicked();
    void ShowBoosterTimer(BoosterType type, bool active);

    // The popup queue

    /// Dropped without a word while the shop, the store or the map is open, or the investor visits.
    void AddToPopupQ(Popup popup);
    /// As of the last pass of the queue that no camera zoom held up.
    bool HasPopup() const { return hasPopup; }
    /// Whether the panel has an entry in the queue, or is waiting for one.
    bool IsQueued(Ref<Object> panel) const;

    // Panels that open at once

    void ShowShop();
    void ShowStore();
    void ShowUpgradePopup();
    void HideUpgradePopup();
    void ShowDailyQuestPanel();
    void OpenMap(bool show);
    void OnSettingsButtonClicked();
    void ShowDeliveryCustomerPanel(bool show);
    void ShowDeliveryTimeSkipPanel();
    void ShowNightClubPanel();
    void OnAllSceneButtonClicked();
    void ShowDebugPanel();
    void ShowSpecialOfferCircle(ShowSpecialOffer message);
    void OnPreExitGame(PreExitGame message);

    // Panels that open in their turn

    void OpenAreaCompleteRewardPanel(int value);
    void ShowTicketPanel();
    void ShowOfflineEarningPanel();
    void ShowDirtyZoneInstantCleanPanel(Ref<DirtyZone> dirtyZone);
    void ShowPurchaseSkateboardPopup();
    void ShowPurchaseDoubleCapacityPopup();
    void ShowPurchaseCleanBotPopup();
    void OpenDailyRewardPanel();
    void ShowRestaurant2SkinOffer();
    void ShowRestaurant3SkinOffer();
    void ShowRestaurant4SkinOffer();

    // Panels that the game cannot go on without: while the queue refuses entries, these wait

    void ShowDayFinishPanel();
    void ShowDayStartPanel();
    void ShowCleanBotPanel();
    /// Queued a second later. Only the tutorial's offer waits.
    void ShowSkinOfferPanel(VersionName skinVersion, bool isTutorial);

    // Prompts that this edition does not show
    void ShowSpecialOfferPopup() {}
    void ShowSpecialBundlePopup() {}
    void ShowRateUsPopup() {}

    // Effects. They only animate: the amounts are the wallet's business.

    /// A floating "+12.5" above a point of the world.
    void MoneyIncomeEffect(Vec3 pos, float moneyValue);
    /// A quicker one with the short form, "+1.5K".
    void MoneyIncomeEffect2(Vec3 pos, float moneyValue);
    /// Coins from a point of the world.
    void IncomeEffect(Vec3 startPosition, int count);
    /// Coins from the middle of the screen, or from a point of the canvas.
    void UIIncomeEffect(int count);
    void UIIncomeEffect(Vec2 startPosition, int count);
    /// Any icons, into the gem counter.
    void UIIncomeEffect(Vec2 startPosition, const Template& prefab, int count, float duration, float delay);
    void UICollectEffect(Ref<Object> canvas, const Template& prefab, Ref<Image> icon, int count);
    void UIGemEffect(int count);
    /// Always one ticket.
    void UITicketEffect(int count);
    /// Shows nothing before the first-visit clean-up is done.
    void UIGetStarEffect(int count);
    void UIStarEffect(const Template& prefab, int count, float duration, float delay);
    void UIVideoMoneyEffect();
    void CollectEffect(const Template& prefab, Ref<Object> destination);
    /// Counts a label up in ten steps; `numberToDisplay` asks for the short form.
    void IncrementalTextAdd(float firstAmount, float lastAmount, Ref<Text> textComponent, const std::string& extraSign,
                            float delay, bool numberToDisplay);
    void AddMoneyMoneyBoxEffect();
    void AddGemGemBoxEffect();
    void StartShakeMoneyBox(CurrencyType /*currency*/) {}
    void StopShakeMoneyBox(CurrencyType /*currency*/) {}
    void UpdateUnderWaterProgress(float value);
    void ShowUnderWaterProgress(bool show);
    void UpdateOpponentCount(const std::string& txt);

private:
    void OnCreate() override { ClaimInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    Routine RefreshHud();
    static bool NewRestaurantOpened();
    bool CanAffordAnUpgrade() const;
    void CountTowardsSpecialOffer();
    void CountTowardsRating();

    static bool QueueRefusesEntries();
    /// Like `AddToPopupQ`, but a refused panel is tried again at every pass.
    void QueueWhenAllowed(Ref<Object> panel);
    void AdmitWaitingPanels();
    Routine ProcessPopups();

    void OpenAndQueue(Ref<Object> panel);
    void QueueCopy(const Template& source, Ref<Object> parent, bool isShown);
    void ShowSkinOffer();
    void ShowTutorialSkinOffer();

    /// Empty when the scene has no canvas.
    Ref<Object> CanvasObject() const;
    Routine ShowerVideoMoney();

    PopupQueue popupQ;
    std::vector<Ref<Object>> waitingPanels;
    bool hasPopup = false;
    RestaurantName currentArea = RestaurantName::Restaurant1;
    Ref<Animator> moneyBoxAnim, gemBoxAnim;
    int specialOfferShowCounter = 0;
    int rateUsPanelCounter = 0;
};

}  // namespace game

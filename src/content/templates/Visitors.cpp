/*
 * Builds the two visitors that are not ordinary guests: the courier, who waits for a large order,
 * and the investor, who walks in, talks and pays for a new zone. Both are navigation agents that
 * turn to the camera when they stop. The courier's visible parts hang on a body that starts
 * hidden, and the investor's talk happens in a panel on the HUD that `AddDialogue` prepares and
 * leaves closed.
 */
#include "content/templates/Visitors.h"

#include "content/models/Items.h"
#include "content/scenes/Site.h"
#include "content/screens/Kit.h"
#include "content/screens/KitArt.h"
#include "content/screens/Motions.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "content/templates/Orders.h"
#include "content/templates/Pointer.h"
#include "content/templates/Walkers.h"
#include "core/Tags.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Widgets.h"
#include "progression/meta/MetaManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/customers/VIPCustomerTutCollider.h"
#include "restaurant/service/DeliveryCustomer.h"
#include "restaurant/service/Investor.h"
#include "restaurant/service/VIPCustomerRequestHandler.h"

namespace content {

using namespace ui;

namespace {

// Full layers hold four items, so 19 slots make four layers and three items on a fifth.
constexpr int LargestDelivery = 19;
/// The player waits while the investor walks in.
constexpr float InvestorSpeed = 6;

/// Turns a walker to the camera whenever it stands.
class FacesCameraAtRest final : public Component {
    // Needs the agent on the same object, so `AddAgent` must have been called on it.
    void OnStart() override { agent = Get<NavAgent>(); }

    void OnFrame() override {
        constexpr float TurnRate = 8;
        // While it walks, its rotation is left alone, so that this does not work against the
        // agent.
        if (agent->IsMoving()) return;
        // Turns by a share of the remaining angle: about 0.13 of it in a frame of 1/60 s. The
        // clamp matters from 0.125 s on, where the share would exceed 1 and overshoot.
        Owner()->SetRotation(glm::slerp(Owner()->Rotation(), AngleAxis(180, AxisY), Clamp01(TurnRate * Time::Delta())));
    }

    Ref<NavAgent> agent;
};

/// Takes the investor out of the scene once it has paid and walked off.
class InvestorExit final : public Component {
    void OnStart() override { Run(HideWhenGone()); }

    // Looks twice a second, and for the first time after half a second. The tutorial must be done,
    // no investor active and the agent at rest, all in the same look; standing still alone is not
    // enough, as it also stands while it talks.
    Routine HideWhenGone() {
        do {
            co_await Seconds(0.5f);
        } while (!Get<Investor>()->TutorialDone() || MetaManager::Instance()->IsInvestorActive() ||
                 Get<NavAgent>()->IsMoving());
        SetActive(false);
    }
};

/// Four piles in the courier's arms, which grow layer by layer.
std::vector<Vec3> DeliverySlots() {
    constexpr float Pitch = 0.44f;
    std::vector<Vec3> slots;
    for (int i = 0; i < LargestDelivery; ++i) {
        // Counts x first, then z, then the layer: item 6 is at x 0, layer 1, z 1. Only x is
        // centred on the carry point below, so the piles reach away from it along z.
        const Vec3 cell(i % 2, i / 4, i / 2 % 2);
        slots.push_back(CarryPoint + (cell - AxisX * 0.5f) * Vec3(Pitch, ItemHeight, Pitch));
    }
    return slots;
}

// Both speeches take the same place on the card and start hidden, so one has to be hidden before
// the other is shown.
Ref<Text> AddSpeech(Ref<Object> card, std::string name, std::string words) {
    const auto speech = AddLabel(card, std::move(name), {{130, 50}, {640, 200}}, std::move(words));
    speech->fontSize = 54;
    speech->wraps = true;
    speech->SetActive(false);
    return speech;
}

// Puts a hidden button on the investor's card, so `frame` must be set first. The two replies share
// one place, like the speeches.
Ref<Button> AddReply(Ref<Investor> investor, const char* name, std::string words, Sprite icon,
                     void (Investor::*act)()) {
    const ButtonParts reply =
        AddButton(investor->frame->Owner(), name, {{130, -135}, {420, 130}}, Green, std::move(words), std::move(icon));
    reply.OnClick(investor, act).object->SetActive(false);
    return reply.button;
}

void AddDialogue(const Site& site, Ref<Investor> investor) {
    // Named after the investor's parent, which carries the zone's name, so panels of different
    // zones can be told apart. The walker must already hang under it.
    const Ref<Object> layer = AddCover(site.hud->panels, investor->Owner()->Parent()->name + "Panel");
    layer->SetActive(false);
    investor->panel = layer->Add<Image>();
    investor->panel->color = Black.WithAlpha(0.12f);
    investor->panel->blocksTouches = true;

    investor->frame = AddIcon(layer, "Dialogue", {{0, 440}, {1040, 540}, Bottom}, CardSprite());
    const Ref<Object> card = investor->frame->Owner();
    // Hidden apart from the layer, so showing the layer alone does not bring up the card.
    card->SetActive(false);
    card->Add<PopIn>();
    AddShowpiece(card, {{-320, -20}, Vec2(290)}, Sprite::OfModel("Investor", MakeInvestorModel, {.pixels = 320}));
    const auto ribbon = AddIcon(card, "Ribbon", {{0, -20}, {560, RibbonHeight}, Top}, RibbonSprite(Orange));
    AddCaption(ribbon->Owner(), "Title", {{0, 14}, {340, 70}}, "💼 投资人");

    investor->firstTxt = AddSpeech(card, "Praise", "你的餐厅生意真红火！\n是时候扩大店面了。");
    investor->secondTxt = AddSpeech(card, "Offer", "这是我的投资，\n拿去开辟新区域吧！");
    investor->okButton = AddReply(investor, "InvestorOk", "好的", TickIcon(), &Investor::OnOkButton);
    // The amount is written into the label once, here, so `rewardAmount` must be set before the
    // dialogue is made.
    investor->getButton = AddReply(investor, "InvestorGet", "+" + UIHelper::NumberToDisplayText(investor->rewardAmount),
                                   CoinIcon(), &Investor::OnGetButton);
}

}  // namespace

Ref<Object> MakeCourier() {
    const Ref<Object> object = Object::Create("Courier");
    object->tag = Tags::DeliveryCustomer;
    AddAgent(object);
    AddPresence(object, Layer::Courier);
    object->Add<FacesCameraAtRest>();

    const Ref<Object> body = object->Attach(MakeCourierModel());
    // Only the body is hidden. The agent, presence, order and scripts are on the outer object,
    // while the effect, guide and order display go with the body.
    body->SetActive(false);
    const auto courier = object->Add<DeliveryCustomer>();
    courier->anim = body->Get<Animator>();
    courier->angryVFX = {AddEffect(body, Effect::Anger, AxisY * 2.1f)};

    // Shared by the guide's trigger and the order's reach, so the two cover areas of the same
    // size.
    const Vec2 reach(3);
    courier->arrowTut = AddPointer(body, "CourierGuide", Vec3(0), 4.2f);
    AddSensor(courier->arrowTut, reach, Layer::FrontStack);
    courier->arrowTut->Add<VIPCustomerTutCollider>();

    const auto order = AddContainer(object, "Delivery", TakerGiverType::Taker, ServiceType::Hamber, DeliverySlots());
    AddReach(order, reach);
    AddOrder(object->Add<VIPCustomerRequestHandler>(), order, body, AxisY * 2.5f);
    return object;
}

Ref<Object> AddInvestor(const Site& site, const Piece& zone, Ref<Object> parent) {
    // Its name is part of the saved flag.
    const Ref<Object> visit = parent->AddChild(zone.name + "Investor");
    // Starts where the zone says, or else at the plan's start. World positions are converted
    // because the walker is a child of the visit.
    const Ref<Object> walker = visit->AddChild("Investor", visit->ToLocal(zone.other.value_or(site.plan.start)));
    AddAgent(walker, InvestorSpeed);
    AddPresence(walker, Layer::Visitor);

    const auto investor = walker->Add<Investor>();
    investor->anim = walker->Attach(MakeInvestorModel())->Get<Animator>();
    // Found by name, so the zone's block must have been built before its investor.
    investor->zoneBlock = site.BlockOf(zone.name);
    investor->rewardAmount = zone.amount;
    // A child of the visit and not of the walker, or the goal would move along with the one who
    // walks to it.
    investor->destination = visit->AddChild("MeetingPoint", visit->ToLocal(zone.at));
    investor->destination->tag = Tags::InvestorDest;
    // Meets the layer that the walker's presence was given above; the two must stay the same.
    AddSensor(investor->destination, Vec2(1.5f), Layer::Visitor);
    AddDialogue(site, investor);
    walker->Add<FacesCameraAtRest>();
    walker->Add<InvestorExit>();
    return visit;
}

}  // namespace content

/*
 * Assembles the restaurant's guests from a model, a Customer component and the parts that this
 * component controls. GuestTemplates returns one template for each look, and a guest is built only
 * when its template is called. MakeGuest then adds the body, tray, moods, eating clock and speech
 * bubble and stores them in the Customer's fields. Clock and bubble are billboards over the head
 * that start hidden.
 */
#include "content/templates/Guests.h"

#include "content/models/Items.h"
#include "content/screens/Kit.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "content/templates/Orders.h"
#include "content/templates/Walkers.h"
#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"
#include "player/ModelScripts.h"
#include "restaurant/customers/AutoDisable.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/FoodHandler.h"
#include "restaurant/service/NormalCustomerRequestHandler.h"

namespace content {

using namespace ui;

namespace {

constexpr int ExtraFoodSlots = 8;
const Vec3 OverHead{0, 2.1f, 0};

/// The image by which the guest shows and hides a whole billboard, which then costs nothing while it is hidden.
Ref<Image> AddHiddenBillboard(Ref<Object> body, std::string name, Vec2 size) {
    const Ref<Object> board = AddBillboard(body, std::move(name), OverHead, size);
    board->SetActive(false);
    const auto handle = board->Add<Image>();
    // The image is the guest's handle to the board and has no picture of its own; while disabled
    // it puts no blank plate behind the contents.
    handle->SetEnabled(false);
    return handle;
}

void AddEatingClock(Customer& guest, Ref<Object> body) {
    const Box plate{{0, 10}, Vec2(34)};
    guest.eatProgressContainer = AddHiddenBillboard(body, "EatingClock", plate.size);
    const Ref<Object> clock = guest.eatProgressContainer->Owner();
    AddIcon(clock, "Plate", plate, DiscSprite());
    // The disc is 8 smaller than the plate, 26 against 34, so a rim of 4 stays visible all round.
    // Its radial fill lets it show a part of the circle.
    guest.eatProgress = AddIcon(clock, "Left", {plate.at, plate.size - 8.0f}, DiscSprite());
    guest.eatProgress->color = Orange;
    guest.eatProgress->fillMode = Image::FillMode::Radial;
}

void AddSpeechBubble(Customer& guest, Ref<Object> body) {
    const Vec2 size{290, 84};
    guest.reactBox = AddHiddenBillboard(body, "Speech", size);
    // Kept narrow, so that the talk of a queue keeps off the prices beside the line.
    constexpr float Scale = 0.85f;
    // Multiplies the scale that the billboard already has, as setting 0.85 outright would lose it.
    guest.reactBox->Owner()->SetLocalScale(guest.reactBox->Owner()->LocalScale() * Scale);
    guest.reactBox->Owner()->Add<AutoDisable>();
    const Ref<Object> bubble = AddBubble(guest.reactBox->Owner(), "Bubble", {{0, size.y}, size})->Owner();
    guest.reactText = AddLabel(bubble, "Words", {{}, {250, 52}}, "");
}

Ref<Object> MakeGuest(int look, bool ordersExtraFood) {
    const Ref<Object> object = Object::Create("Customer");
    object->tag = Tags::Customer;
    AddAgent(object);
    // Lets the room's sensors that name Layer::Guest, such as those of doors and water, notice the
    // guest.
    AddPresence(object, Layer::Guest);

    const auto guest = object->Add<Customer>();
    const Ref<Object> body = object->Attach(MakeCustomerModel(look));
    guest->anim = body->Get<Animator>();
    // The result of the search is used unchecked, so every customer model needs a descendant
    // called HeadName.
    body->FindDescendant(HeadName)->Add<AccessoriesHandler>()->objects = AccessoryModels();
    // Hangs on the body at the carrying point and holds both the FoodHandler and the container for
    // extra food.
    const Ref<Object> tray = body->AddChild("Tray", CarryPoint);
    guest->foodHandler = tray->Add<FoodHandler>();
    guest->angryVFX = {AddEffect(body, Effect::Anger, OverHead), AddEffect(body, Effect::Sweat, OverHead)};
    AddEatingClock(*guest, body);
    AddSpeechBubble(*guest, body);

    if (ordersExtraFood) {
        // The slots lie one above another, each an item's height over the last.
        const auto slots = SlotsInLine(ExtraFoodSlots, {0.3f, 0.05f, 0.1f}, AxisY * ItemHeight);
        guest->requestHandler = object->Add<NormalCustomerRequestHandler>();
        AddOrder(guest->requestHandler,
                 AddContainer(tray, "ExtraFood", TakerGiverType::Taker, ServiceType::ExtraFoodSoda, slots), body);
    }
    return object;
}

}  // namespace

std::vector<Template> GuestTemplates(bool orderExtraFood) {
    std::vector<Template> all;
    // The look is captured by value, because the templates outlive the loop.
    for (int look = 0; look < CustomerLookCount; ++look)
        all.emplace_back([=] { return MakeGuest(look, orderExtraFood); });
    return all;
}

}  // namespace content

/*
 * Builds what trade in carried items needs: item models tagged with their type, containers with
 * slots, and the bubbles that list orders. A container keeps its slots as children of
 * `itemsParent`, and its capacity is their number, so the two agree from the start. `AddReach`
 * opens a container to the player and takes the tag from the container's type. `AddOrder` ties the
 * rest together: it gives a handler its taker and builds a bubble with one row for that taker.
 */
#include "content/templates/Orders.h"

#include "content/models/Items.h"
#include "content/models/Parts.h"
#include "content/screens/Kit.h"
#include "content/templates/Layers.h"
#include "core/Tags.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/Widgets.h"
#include "player/Item.h"
#include "player/TakerGiver.h"
#include "restaurant/service/RequestHandler.h"

namespace content {

using namespace ui;

Template ItemTemplate(ServiceType item, Theme theme) {
    return [=] {
        const Ref<Object> object = MakeItemModel(item, theme);
        object->Add<Item>()->serviceType = item;
        return object;
    };
}

Sprite ItemIcon(ServiceType item, Theme theme) {
    return Sprite::OfModel(Themed(fmt::format("Item{}_", static_cast<int>(item)), theme),
                           [=] { return MakeItemModel(item, theme); }, {.yaw = 20, .pitch = 25, .pixels = 128});
}

// The first slot is at `first` itself: a count of 3 from x = 1 with a step of 0.5 gives 1, 1.5 and
// 2. A count of zero or less gives an empty list.
std::vector<Vec3> SlotsInLine(int count, Vec3 first, Vec3 step) {
    std::vector<Vec3> slots;
    for (int i = 0; i < count; ++i) slots.push_back(first + step * static_cast<float>(i));
    return slots;
}

Ref<TakerGiver> AddContainer(Ref<Object> parent, std::string name, TakerGiverType role, ServiceType item,
                             const std::vector<Vec3>& slots) {
    const Ref<Object> object = parent->AddChild(std::move(name));
    const auto container = object->Add<TakerGiver>();
    container->type = role;
    container->serviceType = item;
    container->itemsParent = object->AddChild("Slots");
    container->capacity = static_cast<int>(slots.size());
    for (const Vec3& slot : slots) container->itemsParent->AddChild("Slot", slot);
    return container;
}

void AddReach(Ref<TakerGiver> container, Vec2 size, Vec3 offset) {
    // Reads the container's type, so that has to be set before this call, as `AddContainer` does.
    container->Owner()->tag = container->type == TakerGiverType::Taker ? Tags::Taker : Tags::Giver;
    AddSensor(container->Owner(), size, Layer::FrontStack, offset);
}

OrderBubble AddOrderBubble(Ref<Object> parent, Vec3 at, const std::vector<Ref<TakerGiver>>& takers) {
    const Vec2 rowSize{150, 74};
    constexpr float Tail = 22;
    // For one taker this is 174 by 94, and the bubble's middle is raised by 47 + 22 = 69, which
    // leaves 22 below it for the tail.
    const Vec2 size{rowSize.x + 24, rowSize.y * static_cast<float>(takers.size()) + 20};

    const Ref<Object> board = AddBillboard(parent, "OrderBubble", at, size);
    board->SetActive(false);
    const Ref<Object> bubble = AddBubble(board, "Bubble", {{0, size.y / 2 + Tail}, size})->Owner();
    const Ref<Object> list = AddGroup(bubble, "Rows", {{}, size});
    list->Add<LayoutGroup>()->centered = true;

    OrderBubble parts{board->Get<Canvas>(), {}};
    for (const Ref<TakerGiver>& taker : takers) {
        // Rows are added in the order of the takers, so row i belongs to taker i.
        const Ref<Object> row = parts.rows.emplace_back(AddGroup(list, "Row", {{}, rowSize}));
        row->SetActive(false);
        taker->icon = AddIcon(row, "Item", {{-40, 0}, {72, 72}}, {});
        taker->label = AddLabel(row, "Missing", {{38, 0}, {80, 58}}, "");
    }
    return parts;
}

void AddOrder(Ref<RequestHandler> handler, Ref<TakerGiver> taker, Ref<Object> parent, Vec3 bubbleAt) {
    // Has to come before the bubble, which is built from this list. It replaces whatever takers
    // the handler had.
    handler->takers = {taker};
    const OrderBubble bubble = AddOrderBubble(parent, bubbleAt, handler->takers);
    handler->canvas = bubble.canvas;
    handler->uiItems = bubble.rows;
}

}  // namespace content

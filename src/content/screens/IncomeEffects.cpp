#include "content/screens/IncomeEffects.h"

#include <cmath>

#include "content/screens/Kit.h"
#include "progression/panels/GemIncomeEffect.h"
#include "progression/panels/MoneyIncomeEffect.h"

namespace content {
namespace {

/// Steps aside whenever it is shown, so that amounts that follow each other quickly can all be read.
class FanOut final : public Component {
    void OnEnable() override {
        constexpr float Reach = 0.9f, RadiansPerSecond = 17;
        Owner()->SetLocalPosition(AxisX * (Reach * static_cast<float>(std::sin(Time::Now() * RadiansPerSecond))));
    }
};

template <class Effect>
Ref<Object> MakeIncomeEffect(std::string name, Sprite icon, Color color, Color outline) {
    const auto root = Object::Create(std::move(name));
    const auto board = ui::AddBillboard(root, "Board", Vec3(0), {360, 80});
    board->SetLocalScale(board->LocalScale() * 0.75f);
    // Coins fly up from one place by the dozen, and are gone before anybody reads round them.
    board->Get<Canvas>()->sharing = Canvas::Sharing::Ignores;
    board->Add<FanOut>();
    ui::AddIcon(board, "Icon", {{-66, 0}, Vec2(62)}, std::move(icon));
    const auto amount = ui::AddCaption(board, "Amount", {{88, 0}, {240, 70}}, "");
    amount->align = Text::Align::Left;
    amount->color = color;
    amount->outlineColor = outline;
    root->Add<Effect>()->incomeText = amount;
    return root;
}

}  // namespace

Ref<Object> MakeMoneyIncomeEffect() {
    return MakeIncomeEffect<MoneyIncomeEffect>("MoneyIncomeEffect", ui::CoinIcon(), Rgb(0xb6ff6b), Rgb(0x1d6414));
}

Ref<Object> MakeGemIncomeEffect() {
    return MakeIncomeEffect<GemIncomeEffect>("GemIncomeEffect", ui::GemIcon(), Rgb(0xfbdcff), Rgb(0x5a1a86));
}

}  // namespace content

/*
 * Lists the outfits of customers, player skins, staff, a courier and an investor, and turns them
 * into models. An outfit is plain data: colours, a cut, sleeves, and lists of sculpts for head and
 * trunk, which `MakePerson` gets together with a controller. Customers are picked by number and
 * skins by name, while staff outfits are put together on each call from the job and the theme's
 * colours. Skins get `PlayerController`, the others `CrowdController`. Accessories are models of
 * their own, placed where the head is, and belong to no outfit.
 */
#include <algorithm>
#include <array>

#include "content/models/People.h"
#include "content/models/people/Controllers.h"
#include "content/models/people/Rig.h"
#include "content/models/people/Shapes.h"
#include "content/models/people/Wardrobe.h"

// Who wears what.
namespace content {
namespace {

using namespace people;
using enum Cut;
using enum Hairline;

constexpr Color Fair = Rgb(0xffdfc4), Peach = Rgb(0xffcda3), Tan = Rgb(0xe3a672), Umber = Rgb(0xa86c45);
constexpr Color Raven = Rgb(0x3a3040), Chestnut = Rgb(0x7a4526), Ginger = Rgb(0xee7a2c), Blond = Rgb(0xffd45e),
                Silver = Rgb(0xdcdce8);
constexpr Color Red = Rgb(0xf03a36), Orange = Rgb(0xff9330), Yellow = Rgb(0xffd02e), Lime = Rgb(0x7fd143),
                Teal = Rgb(0x1fbfae);
constexpr Color Sky = Rgb(0x55b9f5), Denim = Rgb(0x3a6fd0), Navy = Rgb(0x33416e), Violet = Rgb(0x9a62dd),
                Pink = Rgb(0xff7fb2);
constexpr Color Leather = Rgb(0x8f562e), Khaki = Rgb(0xd9b47c), Steel = Rgb(0xaebdd1), Slate = Rgb(0x5a6178);
// `using enum Sleeves` would bring in a second `Long` beside the one from `Hairline`, so the
// sleeves get names of their own.
constexpr Sleeves ShortSleeves = Sleeves::Short, LongSleeves = Sleeves::Long;

// A row is: name, skin, top, bottom, shoes, cut, sleeves, on the head, on the trunk, girth, size.
// clang-format off
const std::array<Outfit, CustomerLookCount>& Customers() {
    // Built on the first call and kept until the program ends. More rows than `CustomerLookCount`
    // do not compile, but fewer do, and leave outfits without a look at the end, so change both
    // together. Girth and size may be left off for their defaults; to set the size alone, girth
    // has to be written as well, as in the clerk's `1, 1.04f`. Hair beneath a sun hat or a beanie
    // comes from `HairUnderHat`.
    static const std::array<Outfit, CustomerLookCount> Outfits{{
        {"Student", Peach, Lime, Navy, Snow, Trousers, ShortSleeves,
         {Hair(Crop, Chestnut), Quiff(Chestnut)}, {Backpack(Orange, Yellow)}},
        {"Shopper", Fair, Pink, Pink, Red, Dress, ShortSleeves,
         {Hair(Long, Blond)}, {Buttons(Snow)}, 0.92f},
        {"Clerk", Tan, Navy, Navy, Charcoal, Trousers, LongSleeves,
         {Hair(Swept, Raven)}, {Bib(Snow), Tie(Red)}, 1, 1.04f},
        {"Granny", Fair, Violet, Violet.Shaded(0.8f), Leather, Dress, LongSleeves,
         {Hair(Swept, Silver), Bun(Silver), Glasses(Rgb(0xc2456b))}, {Scarf(Snow)}, 1.1f, 0.94f},
        {"Singer", Umber, Yellow, Teal, Snow, Trousers, ShortSleeves,
         {Hair(Curls, Raven), Bun(Raven), Ribbon(Orange)}, {Badge(Orange)}},
        {"Schoolgirl", Fair, Snow, Teal, Red, Dress, ShortSleeves,
         {Hair(Bob, Ginger), Pigtails(Ginger, Teal)}, {Dungarees(Teal)}, 0.95f, 0.86f},
        {"Grandpa", Peach, Rgb(0x5fa878), Leather, Charcoal, Trousers, LongSleeves,
         {Tufts(Snow), Moustache(Snow)}, {Dungarees(Leather)}, 1.25f, 0.98f},
        {"Tourist", Tan, Orange, Khaki, Leather, Shorts, ShortSleeves,
         {HairUnderHat(Bob, Chestnut), SunHat(Rgb(0xe8b95c), Teal)}, {Stripes(Snow)}, 1.12f},
        {"Schoolboy", Umber, Red, Denim, Yellow, Shorts, ShortSleeves,
         {HairUnderHat(Crop, Raven), Beanie(Lime, Snow)}, {Stripes(Snow)}, 0.95f, 0.86f},
        {"Gamer", Peach, Slate, Charcoal, Pink, Trousers, LongSleeves,
         {Hair(Bob, Rgb(0x62d4d0)), Headphones(Pink)}, {Badge(Pink)}, 0.92f},
        {"Teacher", Umber, Sky, Navy, Leather, Dress, LongSleeves,
         {Hair(Bob, Raven), Glasses(Yellow)}, {Scarf(Yellow)}, 0.95f},
        {"Lumberjack", Fair, Red, Denim, Leather, Trousers, LongSleeves,
         {Hair(Crop, Ginger), Beard(Ginger)}, {Dungarees(Denim)}, 1.2f, 1.04f},
        {"Surfer", Tan, Teal, Orange, Snow, Shorts, ShortSleeves,
         {Hair(Swept, Blond), Quiff(Blond)}, {Stripes(Snow)}},
        {"Dancer", Peach, Red, Red, Charcoal, Dress, ShortSleeves,
         {Hair(Long, Chestnut), Ribbon(Yellow)}, {Buttons(Snow)}, 0.9f},
        {"Skater", Peach, Yellow, Slate, Red, Trousers, LongSleeves,
         {HairUnderHat(Bob, Blond), Beanie(Violet, Yellow)}, {Badge(Violet)}, 0.95f, 0.94f},
        {"Gardener", Umber, Lime, Khaki, Leather, Dress, ShortSleeves,
         {HairUnderHat(Bob, Silver), SunHat(Snow, Pink)}, {Scarf(Pink)}, 1.1f, 0.96f},
    }};
    return Outfits;
}

const std::vector<Outfit>& Skins() {
    // Larger than the sizes written out for the others, which reach 1.04 for customers and 1.05
    // for the investor.
    constexpr float HeroSize = 1.08f;
    constexpr Color Azure = Rgb(0x1490ff), Night = Rgb(0x3b3f63), Hide = Rgb(0x53c556);
    // The first string of a row is the key that `SkinModel` searches for: a renamed row is no
    // longer found under its old name, and of two equal names only the first is found. Templates
    // keep iterators into this vector, so it must not change once built. Only the panda and the
    // robot, whose heads are sculpts of their own, end in `false`.
    static const std::vector<Outfit> Outfits{
        {"boy", Peach, Azure, Navy, Orange, Trousers, ShortSleeves,
         {HairUnderHat(Swept, Chestnut), Cap(Azure, Yellow)}, {Apron(Snow, Orange)}, 1, HeroSize},
        {"girl", Fair, Snow, Pink, Red, Dress, ShortSleeves,
         {HairUnderHat(Bob, Chestnut), Pigtails(Chestnut, Yellow), Cap(Pink, Yellow)},
         {Dungarees(Pink), BowTie(Red)}, 0.95f, HeroSize},
        {"chef", Peach, Snow, Slate, Charcoal, Trousers, LongSleeves,
         {HairUnderHat(Swept, Chestnut), Toque(), Moustache(Chestnut)}, {Scarf(Red), Buttons(Charcoal)}, 1.2f, HeroSize},
        {"sailor", Tan, Snow, Denim, Charcoal, Shorts, ShortSleeves,
         {HairUnderHat(Swept, Blond), SailorHat(Denim)}, {Stripes(Denim), Scarf(Red)}, 1, HeroSize},
        {"ninja", Peach, Night, Night, Charcoal, Trousers, LongSleeves,
         {Hood(Night), Mask(Night), Headband(Red)}, {Belt(Red), Sword()}, 0.95f, HeroSize},
        {"pirate", Tan, Red, Navy, Charcoal, Trousers, LongSleeves,
         {HairUnderHat(Crop, Ginger), PirateHat(), EyePatch(), Beard(Ginger)}, {Bib(Snow), Belt(Charcoal)}, 1.12f, HeroSize},
        {"astronaut", Umber, Snow, Snow, Orange, Trousers, LongSleeves,
         {Helmet(Snow, Sky), Aerial(Red)}, {Backpack(Steel, Orange), Belt(Orange), Badge(Sky)}, 1.15f, HeroSize},
        {"panda", Charcoal, Charcoal, Charcoal, Charcoal, Trousers, LongSleeves,
         {PandaHead()}, {Belly(Snow), Cape(Red), Scarf(Red)}, 1.25f, HeroSize, false},
        {"cowboy", Peach, Yellow, Denim, Leather, Trousers, LongSleeves,
         {HairUnderHat(Swept, Chestnut), CowboyHat(Rgb(0xb9773e), Red)}, {Scarf(Red), Belt(Leather)}, 1, HeroSize},
        {"robot", Slate, Steel, Slate, Orange, Trousers, ShortSleeves,
         {RobotHead(Steel, Rgb(0x5ff5ff)), Aerial(Red)}, {Badge(Rgb(0x5ff5ff)), Backpack(Orange, Yellow)}, 1.1f, HeroSize, false},
        {"princess", Fair, Rgb(0xffb3d6), Pink, VipGold, Dress, ShortSleeves,
         {Hair(Long, Blond), Crown()}, {Cape(Violet), Badge(Sky)}, 1.1f, HeroSize},
        {"dino", Peach, Hide, Hide, Yellow, Trousers, LongSleeves,
         {Hood(Hide), DinoCrest(Hide, Orange)}, {Belly(Rgb(0xfff0a8)), DinoTail(Hide, Orange)}, 1.15f, HeroSize},
    };
    return Outfits;
}

// Receptionist and cashier wear the main colour on top and the second on the bow tie. The two
// cleaners have it the other way round: the second on top, beneath dungarees in the main one. As
// the colours depend on the theme, so does each name.
Outfit Uniform(Job job, Theme theme) {
    const Color main = PaletteOf(theme).primary, second = PaletteOf(theme).secondary;
    switch (job) {
        case Job::Receptionist:
            return {Themed("Receptionist", theme), Fair, main, main, Charcoal, Dress, ShortSleeves,
                    {Hair(Bob, Chestnut), PaperHat(Snow, main)}, {Bib(Snow), BowTie(second)}};
        case Job::Cashier:
            return {Themed("Cashier", theme), Umber, main, Charcoal, Charcoal, Trousers, LongSleeves,
                    {Hair(Crop, Raven), PaperHat(Snow, main)}, {Bib(Snow), BowTie(second)}};
        case Job::Cleaner:
            return {Themed("Cleaner", theme), Peach, second, main, Charcoal, Trousers, ShortSleeves,
                    {HairUnderHat(Crop, Raven), Cap(second, main)}, {Dungarees(main)}};
        // Leaves the switch for the return below it, so that every path through the function ends
        // in an outfit.
        case Job::BarCleaner: break;
    }
    return {Themed("BarCleaner", theme), Tan, second, main, Charcoal, Dress, ShortSleeves,
            {HairUnderHat(Bob, Raven), Ponytail(Raven), Kerchief(main)}, {Dungarees(main)}};
}

Outfit Courier() {
    return {"Courier", Peach, Teal, Navy, Charcoal, Trousers, LongSleeves,
            {Helmet(Orange, Navy)}, {Stripes(Snow), DeliveryBox(Orange)}};
}

Outfit Investor() {
    // One colour for jacket, trousers and top hat, so that they match.
    constexpr Color Suit = Rgb(0x4a3d70);
    return {"Investor", Fair, Suit, Suit, Charcoal, Trousers, LongSleeves,
            {HairUnderHat(Crop, Silver), TopHat(Suit, VipGold), Moustache(Snow)},
            {Bib(Snow), BowTie(VipGold), Briefcase(Leather)}, 1.28f, 1.05f};
}
// clang-format on

Template Accessory(const std::string& name, Sculpt sculpt) {
    // The template runs after this call has returned, so it holds copies of `name` and `sculpt`,
    // and the inner lambdas refer to those copies. The group moves the sculpt to the head, so one
    // that is made for an outfit's head list, such as `Glasses`, fits here too.
    return [=] {
        return MeshObject(
            name, [&](MeshBuilder& mesh) { mesh.Group(HeadPlace(), [&] { sculpt(mesh); }); }, Shadow::None);
    };
}

}  // namespace

Ref<Object> MakeCustomerModel(int look) {
    // The remainder wraps large numbers: with sixteen looks, 18 gives index 2, the clerk. A
    // negative number becomes a huge unsigned one first, and so still lands on a row.
    return MakePerson(Customers()[static_cast<size_t>(look) % Customers().size()], CrowdController());
}

std::vector<Template> AccessoryModels() {
    // An object without a mesh rather than a null, so that callers can treat all entries alike.
    // Being listed four times, it makes up 4 of 7 when picks are even.
    const Template nothing = [] { return Object::Create("NoAccessory"); };
    return {Accessory("Sunglasses", Sunglasses(Charcoal)),
            Accessory("RedGlasses", Glasses(Red)),
            Accessory("HairFlower", Flower(Snow)),
            nothing,
            nothing,
            nothing,
            nothing};
}

Ref<Object> MakeStaffModel(Job job, Theme theme) { return MakePerson(Uniform(job, theme), CrowdController()); }
Ref<Object> MakeCourierModel() { return MakePerson(Courier(), CrowdController()); }
Ref<Object> MakeInvestorModel() { return MakePerson(Investor(), CrowdController()); }

Template SkinModel(std::string_view name) {
    const auto outfit = std::ranges::find(Skins(), name, &Outfit::name);
    // An unknown name gives an empty `Template`, which the caller has to check for before calling
    // it.
    if (outfit == Skins().end()) return {};
    // Holds an iterator, not a copy of the outfit. That stays valid because the vector in `Skins`
    // is static and const.
    return [outfit] { return MakePerson(*outfit, PlayerController()); };
}

}  // namespace content

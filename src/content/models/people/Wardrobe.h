#pragma once

#include "content/models/Parts.h"

// The pieces that outfits are put together from.
namespace content::people {

// Hair

enum class Hairline { Crop, Swept, Bob, Long, Curls };
Sculpt Hair(Hairline line, Color color);
/// What shows of it under a hat.
Sculpt HairUnderHat(Hairline line, Color color);
/// Around a bald crown.
Sculpt Tufts(Color color);
Sculpt Quiff(Color color);
Sculpt Bun(Color color);
Sculpt Pigtails(Color color, Color ribbon);
Sculpt Ponytail(Color color);
Sculpt Moustache(Color color);
Sculpt Beard(Color color);

// Hats

Sculpt Cap(Color crown, Color peak, float yaw = 0);
Sculpt Beanie(Color wool, Color trim);
Sculpt SunHat(Color straw, Color band);
Sculpt TopHat(Color felt, Color band);
Sculpt CowboyHat(Color felt, Color band);
Sculpt PirateHat();
Sculpt SailorHat(Color band);
Sculpt PaperHat(Color paper, Color stripe);
Sculpt Toque();
Sculpt Crown();
Sculpt Kerchief(Color color);
Sculpt Headband(Color color);
Sculpt Headphones(Color color);
/// Leaves the face free.
Sculpt Hood(Color color);
Sculpt Helmet(Color shell, Color visor);

// Small things for the head

Sculpt Glasses(Color frame);
Sculpt Sunglasses(Color lens);
Sculpt Flower(Color petals);
Sculpt Ribbon(Color color);
Sculpt EyePatch();
Sculpt Mask(Color color);
Sculpt Aerial(Color tip);
/// Spines and teeth for a hood.
Sculpt DinoCrest(Color hide, Color spines);

// Whole heads

Sculpt PandaHead();
Sculpt RobotHead(Color metal, Color glow);

// Clothes

Sculpt Apron(Color cloth, Color pocket);
Sculpt Bib(Color color);
Sculpt Dungarees(Color color);
Sculpt Stripes(Color color);
Sculpt Belt(Color color);
Sculpt Tie(Color color);
Sculpt BowTie(Color color);
Sculpt Scarf(Color color);
Sculpt Buttons(Color color);
Sculpt Badge(Color color);
Sculpt Belly(Color color);
Sculpt Cape(Color color);
Sculpt Backpack(Color color, Color flap);
Sculpt DeliveryBox(Color color);
Sculpt Briefcase(Color leather);
Sculpt Sword();
Sculpt DinoTail(Color hide, Color spines);

}  // namespace content::people

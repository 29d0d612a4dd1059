/*
 * Holds the object tags as shared constants, so that code comparing them uses one spelling. Each
 * value repeats its constant's name. Some tags contain others, as DeliveryCustomer contains
 * Customer and PlayerRoot contains Player, so a tag has to be compared whole and not by a part of
 * it.
 */
#pragma once

/// The tags by which triggers tell who entered them.
namespace game::Tags {

inline constexpr char AssistantSwimmer[] = "AssistantSwimmer";
inline constexpr char Carpet[] = "Carpet";
inline constexpr char CleanBot[] = "CleanBot";
inline constexpr char Customer[] = "Customer";
inline constexpr char DeliveryCustomer[] = "DeliveryCustomer";
inline constexpr char DustyFloor[] = "DustyFloor";
inline constexpr char Entrance[] = "Entrance";
inline constexpr char Giver[] = "Giver";
inline constexpr char InvestorDest[] = "InvestorDest";
inline constexpr char LostObject[] = "LostObject";
inline constexpr char Magnet[] = "Magnet";
/// The player's back stack.
inline constexpr char Player[] = "Player";
inline constexpr char PlayerRoot[] = "PlayerRoot";
inline constexpr char StackFront[] = "StackFront";
inline constexpr char Swimmer[] = "Swimmer";
inline constexpr char TakeObject[] = "TakeObject";
inline constexpr char Taker[] = "Taker";
inline constexpr char TrashBin[] = "TrashBin";

}  // namespace game::Tags

#pragma once

#include "core/CurrencyType.h"
#include "core/Game.h"

namespace game {

class RotatorX;

/// A pile of money on two pillars. Its trigger hands the whole pile to the player at any contact but the front stack's,
/// so it should meet nothing but the player.
class MoneyGenerator final : public Component {
public:
    static constexpr float generateMoneyInterval = 0.02f;

    CurrencyType currencyType = CurrencyType::Money;
    Template moneyPrefab;
    /// Its first two children are the pillars.
    Ref<Object> target;
    bool autoGenerate = false;
    bool stopAutoGenerateAfterCapacityIsFull = false;
    bool usePillarRotation = false;
    /// Seconds between two timed pairs of pieces.
    float initialSpeed = 2;
    int moneyValue = 1;
    int initialMoneyCount = 0;
    bool pillarRotateActive = false;
    Ref<RotatorX> pillar1Rotator;
    Ref<RotatorX> pillar2Rotator;
    float cellYSize = 0.2f;
    int moneyCapacity = 20;
    float colsSpace = 0.5f;

    int PieceCount() const { return static_cast<int>(moneyQ.size()); }
    /// Adds a piece, which takes `delay` seconds to reach its place. A full pile takes none.
    void GenerateMoney(float delay);
    /// Splits the current free-money reward over that many new pieces.
    void GenerateMonies(int count);
    /// What a leaving guest drops.
    void DropTip(int pieces);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    Routine AddPieces(int count);

    Ref<Object> moneyPillar1() const { return target->Child(0); }
    Ref<Object> moneyPillar2() const { return target->Child(1); }

    std::vector<Ref<Object>> moneyQ;
    float speed = 0;
    float generatorTimer = 0;
    bool isPillar1 = true;
};

}  // namespace game

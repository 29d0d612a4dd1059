#pragma once

#include <vector>

#include "core/Game.h"

// Three shots of cleaning a carpet. The space key is the director's cue.
namespace game {

class Block;

/// Once the trash is nearly gone, the spots for soap and drying appear. The cue plays the sparkle.
class CarpetVideo1 final : public Component {
public:
    /// Its children are the trash.
    Ref<Object> allTrash;
    Ref<Object> soapBuilder;
    Ref<Object> dryBuilder;
    Ref<ParticleSystem> cleanVFX;

private:
    void OnStart() override;
    void OnFrame() override;

    bool builderDone = false;
};

/// At every cue the spots and the machines go, the restaurant counts as clean, and the shot pays.
class CarpetFinale : public Component {
public:
    Ref<Object> soapBuilder;
    Ref<Object> dryBuilder;
    Ref<ParticleSystem> moneyVFX;
    std::vector<Ref<Object>> machines;

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    virtual void RevealTables() = 0;
};

/// The cue also reveals the spots of tables, at which no guest will sit.
class CarpetVideo2 final : public CarpetFinale {
public:
    std::vector<Ref<Block>> tablesBuilder;

private:
    void RevealTables() override;
};

/// Guests are kept from some tables, and the cue reveals the spots of others.
class CarpetVideo3 final : public CarpetFinale {
public:
    std::vector<Ref<Block>> busyTables;
    std::vector<Ref<Block>> newTables;

private:
    void OnStart() override;
    void RevealTables() override;
};

}  // namespace game

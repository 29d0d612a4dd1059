#pragma once

#include <span>

#include "content/Content.h"

// Development scenes that stage short sequences for video advertisements. Only `--scene` opens them.
namespace content {

struct Catalogues;

struct RecordingScene {
    const char* name;
    void (*assemble)(const Catalogues& catalogues, Ref<Object> root);
};

std::span<const RecordingScene> RecordingScenes();

void AssembleBagSnake(const Catalogues& catalogues, Ref<Object> root);
void AssemblePushedPile(const Catalogues& catalogues, Ref<Object> root);
void AssembleCarpet1(const Catalogues& catalogues, Ref<Object> root);
void AssembleCarpet2(const Catalogues& catalogues, Ref<Object> root);
void AssembleCarpet3(const Catalogues& catalogues, Ref<Object> root);

}  // namespace content

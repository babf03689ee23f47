#pragma once
// Registers the effect templates: blasts, laser beams, the break effect, the hit flashes, the
// extra-ball burst and the start flourish.
void RegisterEffectTemplates();

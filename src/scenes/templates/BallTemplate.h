#pragma once
// Registers the ball template: a bullet in the ball layer, elastic and frictionless, that does not
// meet other balls.
void RegisterBallTemplate();

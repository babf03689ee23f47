#pragma once
// Registers the brick templates: the square, the four triangles and the four blast squares.
void RegisterBrickTemplates();

// Cuts triangles to the output rectangle before they reach SDL_RenderGeometry: SDL's software
// renderer reads outside the texture for triangles that reach past the edge of its target (a
// turning picture larger than the screen did it), so nothing beyond the edge is ever handed over.
#pragma once

#include <SDL.h>

#include <vector>

namespace sdl {

// `triangles` holds three vertices per triangle (no index list); it is replaced by the parts of
// them inside [0, width] x [0, height], colours and texture coordinates interpolated.
void ClipTrianglesToRect(std::vector<SDL_Vertex>& triangles, float width, float height);

// Expands an indexed list into plain triangles.
std::vector<SDL_Vertex> ExpandIndexed(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

}  // namespace sdl

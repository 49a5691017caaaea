// Owning handles for the SDL objects the back end creates, each freed by its own SDL call.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace platform {

// Each deleter hands the pointer to the SDL or SDL_mixer call that frees that kind of object;
// std::unique_ptr calls a deleter only for a non-null pointer, so an empty handle frees nothing.
struct WindowDestroyer {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDestroyer {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDestroyer {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
// SDL_FreeSurface releases the pixel memory too, such as that filled by surfaceOf.
struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct CursorFreer {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};
struct ChunkFreer {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

using WindowHandle = std::unique_ptr<SDL_Window, WindowDestroyer>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererDestroyer>;
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDestroyer>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFreer>;
using CursorHandle = std::unique_ptr<SDL_Cursor, CursorFreer>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, ChunkFreer>;

} // namespace platform

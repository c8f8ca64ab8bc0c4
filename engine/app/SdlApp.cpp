#include "engine/app/SdlApp.h"

#include <SDL.h>

#include <string_view>
#include <utility>

#include "engine/app/RunApp.h"
#include "engine/app/SdlTextEvents.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

std::optional<KeyCode> ToKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;  // the phone's back button
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_UP: return KeyCode::Up;
    case SDL_SCANCODE_DOWN: return KeyCode::Down;
    case SDL_SCANCODE_LEFT: return KeyCode::Left;
    case SDL_SCANCODE_RIGHT: return KeyCode::Right;
    case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
    case SDL_SCANCODE_F1: return KeyCode::F1;
    case SDL_SCANCODE_F2: return KeyCode::F2;
    case SDL_SCANCODE_F3: return KeyCode::F3;
    case SDL_SCANCODE_F4: return KeyCode::F4;
    case SDL_SCANCODE_N: return KeyCode::N;
    case SDL_SCANCODE_V: return KeyCode::V;
    default: return std::nullopt;
  }
}

/// SDL_RENDER_DRIVER (or the hint) names the renderer to use: SDL's choice is then kept.
bool DriverChosenByUser() {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return hint && *hint;
}

/// Whether an OpenGL renderer runs on a software rasteriser (Mesa's llvmpipe and
/// friends, as under Xvfb or in a virtual machine without a GPU).
bool RasterisesOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER; the renderer's context is current
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  if (!text) return false;
  const std::string_view name(reinterpret_cast<const char*>(text));
  for (std::string_view rasteriser : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (name.find(rasteriser) != std::string_view::npos) return true;
  return false;
}

}  // namespace

SdlApp::SdlApp(AppOptions options) : options_(std::move(options)) {}

SdlApp::~SdlApp() {
  Finish();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_Quit();  // the app owns SDL for its run; this also closes SDL's D-Bus link
}

bool SdlApp::Open() {
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back button reaches the game
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as fingers only...
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // ...and the mouse as the mouse only
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("No display: {0}", SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  window_ =
      SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth,
                       options_.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error("The window could not be opened: {0}", SDL_GetError());
    return false;
  }
  // The dummy driver (no display) has no GPU; asking for one only loads GL libraries for nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool displayless = driver && std::string_view(driver) == "dummy";
  if (!displayless) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!sdlRenderer_) {
    if (!displayless) Log::Info("No accelerated renderer ({0}); drawing in software", SDL_GetError());
  } else if (!DriverChosenByUser() && RasterisesOnTheProcessor(sdlRenderer_)) {
    Log::Info("OpenGL is drawn by the processor here, on every core; SDL's software renderer costs less");
    SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
  }
  if (!sdlRenderer_) {
    // The finished picture goes to the window as it is (X shared memory), not through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdlRenderer_) {
    Log::Error("No renderer for the window: {0}", SDL_GetError());
    return false;
  }
  if (SDL_RendererInfo info; SDL_GetRendererInfo(sdlRenderer_, &info) == 0)
    Log::Info("Drawing with SDL's {0} renderer", info.name);
  if (!options_.inputFile.empty()) {
    script_ = InputScript::Load(options_.inputFile);
    if (!script_) return false;
  }
  UpdateViewport();
  SDL_StopTextInput();  // on until a field asks for the keyboard (SDL starts it on the desktop)
  return true;
}

void SdlApp::UpdateViewport() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  viewport_.SetOutputSize(w, h);
}

Vec2 SdlApp::PointsToCanvas(float x, float y) const {
  // Mouse positions are in window points; the drawable may have more pixels (HiDPI).
  int pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &pw, &ph);
  const float sx = pw > 0 ? static_cast<float>(viewport_.outputWidth()) / static_cast<float>(pw) : 1;
  const float sy = ph > 0 ? static_cast<float>(viewport_.outputHeight()) / static_cast<float>(ph) : 1;
  return viewport_.OutputToCanvas({x * sx, y * sy});
}

Vec2 SdlApp::NormalizedToCanvas(float x, float y) const {
  return viewport_.OutputToCanvas(
      {x * static_cast<float>(viewport_.outputWidth()), y * static_cast<float>(viewport_.outputHeight())});
}

void SdlApp::HandleEvent(const SDL_Event& event, Engine& engine) {
  Input& input = engine.input();
  if (FeedTextEvent(event, input.text())) return;  // typing into a field is not a key press for the game
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: closing_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
          if (render_) render_->Redraw();  // the window lost what it showed
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateViewport();
          input.SetCanvasHeight(viewport_.canvasHeight());  // anchored screens follow at once
          break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.PointerPress(PointsToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.PointerRelease(PointsToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.PointerMove(PointsToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN:
      if (primaryFinger_ < 0) {  // later fingers do not move the pointer
        primaryFinger_ = event.tfinger.fingerId;
        input.PointerPress(NormalizedToCanvas(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (event.tfinger.fingerId == primaryFinger_)
        input.PointerMove(NormalizedToCanvas(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (event.tfinger.fingerId == primaryFinger_) {
        primaryFinger_ = -1;
        input.PointerRelease(NormalizedToCanvas(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_KEYDOWN:
      if (auto key = ToKey(event.key.keysym.scancode); key && !event.key.repeat) input.KeyPress(*key);
      break;
    case SDL_KEYUP:
      if (auto key = ToKey(event.key.keysym.scancode)) input.KeyRelease(*key);
      break;
    default: break;
  }
}

void SdlApp::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (!engine_) return;
  if (paused) {
    // A finger lifted while away must not stay pressed.
    if (engine_->input().GetPointer()) engine_->input().PointerRelease(engine_->input().PointerPosition());
    primaryFinger_ = -1;
  } else {
    resync_ = true;                  // the time away is not game time
    if (render_) render_->Redraw();  // a window shown again may have lost its picture
  }
  engine_->ApplicationPause(paused);  // the phone may end a backgrounded app without another word
}

void SdlApp::WaitWhilePaused(Engine& engine) {
  SDL_Event event;
  while (paused_ && !closing_ && !QuitRequested() && SDL_WaitEvent(&event)) HandleEvent(event, engine);
}

void SdlApp::Start(const std::function<void(Engine&)>& startGame) {
  engine_ = std::make_unique<Engine>();
  render_ =
      &engine_->AddSystem(std::make_unique<RenderSystem>(sdlRenderer_, [this] { SDL_RenderPresent(sdlRenderer_); }));
  render_->skipUnchanged = true;                               // a still screen costs its updates only
  engine_->input().SetCanvasHeight(viewport_.canvasHeight());  // the screens are laid out for the window's shape
  startGame(*engine_);
}

SdlApp::Step SdlApp::RunStep(double now) {
  Engine& engine = *engine_;
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, engine);
  if (closing_ || QuitRequested()) return Step::Done;
  if (paused_) return Step::Paused;
  const int target = engine.time().targetFrameRate;
  const double period = 1.0 / (target > 0 ? target : 60);
  double delta = now - last_;
  last_ = now;
  if (resync_) {
    delta = period;
    resync_ = false;
  }
  // Tests in a browser play faster than the screen refreshes: several frames of a fixed step each.
  const int runs = options_.fastFrames > 1 ? options_.fastFrames : 1;
  if (runs > 1) delta = period;
  for (int i = 0; i < runs; ++i) {
    ++frame_;
    if (tapRelease_) engine.input().PointerRelease(*std::exchange(tapRelease_, std::nullopt));
    if (tapPress_) {
      engine.input().PointerPress(*tapPress_);
      tapRelease_ = std::exchange(tapPress_, std::nullopt);
    }
    if (script_ && script_->Apply(frame_, engine.input())) return Step::Failed;  // a tap found nothing to tap
    engine.Frame(static_cast<float>(delta));
    textRequests_.Apply(engine.input().text(), window_, viewport_);
    if (options_.frames > 0 && frame_ >= static_cast<std::uint64_t>(options_.frames)) return Step::Done;
    if (closing_ || QuitRequested()) return Step::Done;
  }
  return Step::Ran;
}

void SdlApp::Finish() {
  if (!engine_) return;
  engine_->ApplicationQuit();
  render_ = nullptr;
  engine_.reset();
}

int SdlApp::Run(const std::function<void(Engine&)>& startGame) {
  Start(startGame);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto now = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
  double deadline = now();
  for (;;) {
    const double start = now();
    const bool resynced = resync_;
    const Step step = RunStep(start);
    if (step == Step::Failed) return 2;
    if (step == Step::Done) break;
    if (step == Step::Paused) {
      WaitWhilePaused(*engine_);
      deadline = now();
      continue;
    }
    if (resynced) deadline = start;
    const int target = engine_->time().targetFrameRate;
    const double period = 1.0 / (target > 0 ? target : 60);
    deadline += period;
    const double remaining = deadline - now();
    if (remaining > 0)
      SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
    else if (remaining < -period)
      deadline = now();  // far behind: do not rush to catch up
  }
  Finish();
  return 0;
}

}  // namespace engine

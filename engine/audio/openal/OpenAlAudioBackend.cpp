// OpenAL backend: one AL source per voice, one AL buffer per clip (made on first play, deleted
// once the clip is gone and no voice uses it).
#include "engine/audio/openal/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <unordered_map>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Limit on voices alive at once; with 64 live, CreateVoice returns -1 until one is destroyed.
constexpr int kMaxVoices = 64;

// A voice handle is an index into _sources, and calls with an unknown or destroyed handle do
// nothing. The object takes over the device and the context, which must already be current when it
// is built.
class OpenAlAudioBackend : public AudioBackend {
 public:
  OpenAlAudioBackend(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
  ~OpenAlAudioBackend() override {
    // Order matters: OpenAL refuses to delete a buffer still attached to a source, so sources go
    // first. Both need the context, which is then released and destroyed before its device closes.
    for (auto& s : _sources)
      if (s.alive) alDeleteSources(1, &s.source);
    for (auto& [clip, b] : _buffers) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  const char* Name() const override { return "openal"; }

  // Returns the new voice's handle, or -1 at the limit or when OpenAL cannot supply another
  // source.
  int CreateVoice() override {
    int live = 0;
    for (auto& s : _sources) live += s.alive ? 1 : 0;
    if (live >= kMaxVoices) return -1;
    ALuint source = 0;
    // Clears any earlier error, so the check below reports on alGenSources alone.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return -1;
    // The lowest dead slot is reused: if voice 1 of 0, 1 and 2 was destroyed, the next voice gets
    // handle 1. A handle kept after DestroyVoice may therefore come to mean another voice.
    for (size_t i = 0; i < _sources.size(); ++i)
      if (!_sources[i].alive) {
        _sources[i] = {source, true, nullptr};
        return static_cast<int>(i);
      }
    _sources.push_back({source, true, nullptr});
    return static_cast<int>(_sources.size()) - 1;
  }

  void DestroyVoice(int voice) override {
    if (Source* s = At(voice)) {
      alSourceStop(s->source);
      alDeleteSources(1, &s->source);
      *s = Source{};
    }
  }

  void Play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override {
    Source* s = At(voice);
    if (!s || !clip) return;
    // Pruning comes before the lookup because a new clip can sit at the address of a dead one; the
    // stale entry must go, with its buffer deleted, before BufferFor stores under the same key.
    PruneBuffers();
    const ALuint buffer = BufferFor(clip);
    // OpenAL rejects a change of AL_BUFFER on a playing or paused source, so it is stopped first.
    alSourceStop(s->source);
    alSourcei(s->source, AL_BUFFER, static_cast<ALint>(buffer));
    // The voice does not keep the clip alive. Once the last owner lets go, the next Play on any
    // voice with a valid clip stops this source.
    s->clip = clip.get();
    alSourcef(s->source, AL_GAIN, volume);
    alSourcei(s->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(s->source);
  }
  void Stop(int voice) override {
    if (Source* s = At(voice)) alSourceStop(s->source);
  }
  void Pause(int voice) override {
    if (Source* s = At(voice)) alSourcePause(s->source);
  }
  void Resume(int voice) override {
    Source* s = At(voice);
    if (!s) return;
    ALint state = 0;
    alGetSourcei(s->source, AL_SOURCE_STATE, &state);
    // alSourcePlay on a playing source restarts it from the beginning, and on a stopped one starts
    // it again, so only a paused source is resumed.
    if (state == AL_PAUSED) alSourcePlay(s->source);
  }
  void SetVolume(int voice, float volume) override {
    if (Source* s = At(voice)) alSourcef(s->source, AL_GAIN, volume);
  }
  void SetLoop(int voice, bool loop) override {
    if (Source* s = At(voice)) alSourcei(s->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
  void SetMasterVolume(float volume) override { alListenerf(AL_GAIN, volume); }

 private:
  struct Source {
    ALuint source = 0;
    bool alive = false;
    // Compared with keys of _buffers to find users of a dead clip; not dereferenced.
    const AudioClip* clip = nullptr;
  };
  struct Buffer {
    // Tells whether the clip at the key's address still exists, without prolonging its life.
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
  };

  Source* At(int voice) {
    if (voice < 0 || voice >= static_cast<int>(_sources.size()) || !_sources[static_cast<size_t>(voice)].alive)
      return nullptr;
    return &_sources[static_cast<size_t>(voice)];
  }

  // Returns the clip's cached buffer, or uploads its samples on first use. Voices playing the same
  // clip share one buffer.
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = _buffers.find(clip.get());
    if (it != _buffers.end() && !it->second.clip.expired()) return it->second.buffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes: 1000 samples of 16 bits make 2000. OpenAL copies the data, so the
    // buffer does not depend on the clip's memory afterwards.
    alBufferData(buffer, format, clip->Samples().data(),
                 static_cast<ALsizei>(clip->Samples().size() * sizeof(int16_t)), clip->SampleRate());
    _buffers[clip.get()] = {clip, buffer};
    return buffer;
  }

  // Buffers of clips that no longer exist: detach them from any source, then delete them.
  void PruneBuffers() {
    for (auto it = _buffers.begin(); it != _buffers.end();) {
      if (!it->second.clip.expired()) {
        ++it;
        continue;
      }
      // A buffer still attached to a source cannot be deleted, so each live source using it is
      // stopped and given buffer 0 first.
      for (auto& s : _sources)
        if (s.alive && s.clip == it->first) {
          alSourceStop(s.source);
          alSourcei(s.source, AL_BUFFER, 0);
          s.clip = nullptr;
        }
      alDeleteBuffers(1, &it->second.buffer);
      it = _buffers.erase(it);
    }
  }

  ALCdevice* _device;
  ALCcontext* _context;
  std::vector<Source> _sources;
  std::unordered_map<const AudioClip*, Buffer> _buffers;
};

// Does nothing outside the browser. The listeners stay installed, so a context suspended again
// later is resumed by the next gesture or when the page becomes visible.
void InstallGestureResume() {
#ifdef __EMSCRIPTEN__
  emscripten_run_script(
      "(function() {"
      "  function resume() {"
      "    try {"
      "      if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx &&"
      "          AL.currentCtx.audioCtx.state !== 'running') AL.currentCtx.audioCtx.resume();"
      "    } catch (e) {}"
      "  }"
      "  ['touchend', 'pointerup', 'mouseup', 'click', 'keydown'].forEach(function(t) {"
      "    document.addEventListener(t, resume, true);"
      "  });"
      "  document.addEventListener('visibilitychange', function() { if (!document.hidden) resume(); }, true);"
      "})();");
#endif
}

}  // namespace

std::unique_ptr<AudioBackend> CreateOpenAlAudioBackend() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    Log::Warning("AUDIO: Failed to initialize playback device");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // Either step can fail; the context, if made, is destroyed before the device is closed.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    Log::Warning("AUDIO: Failed to initialize playback device");
    return nullptr;
  }
  InstallGestureResume();
  return std::make_unique<OpenAlAudioBackend>(device, context);
}

}  // namespace engine

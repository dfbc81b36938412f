#include "engine/audio/AudioDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

struct Job {
    std::shared_ptr<AudioClip> clip;
    std::string path;
};

struct State {
    std::mutex mutex;
    std::condition_variable work, idle;
    std::deque<Job> queue;
    bool busy = false;
    bool stop = false;
    std::thread thread;

    // A process that ends without closing the device: drop the queue, let the decode in hand
    // finish, and join.
    ~State() {
        {
            std::lock_guard lock(mutex);
            queue.clear();
            stop = true;
        }
        work.notify_all();
        if (thread.joinable()) thread.join();
    }

    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                work.wait(lock, [&] { return stop || !queue.empty(); });
                if (queue.empty()) {  // stopping
                    // SDL keeps an error text per thread; this thread is not one of SDL's own.
                    SDL_TLSCleanup();
                    return;
                }
                job = std::move(queue.front());
                queue.pop_front();
                busy = true;
            }
            std::string error;
            Mix_Chunk* chunk = AudioDecoder::LoadChunk(job.path, error);
            // Once in a while the mixer fails a file that decodes the next time ("Unrecognized
            // audio format"); without a second try the game would go on without its music.
            if (!chunk) chunk = AudioDecoder::LoadChunk(job.path, error);
            job.clip->FinishDecoding(chunk, error);
            std::lock_guard lock(mutex);
            busy = false;
            if (queue.empty()) idle.notify_all();
        }
    }
};

State& S() {
    static State s;
    return s;
}

std::mutex& LoadMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

Mix_Chunk* AudioDecoder::LoadChunk(const std::string& path, std::string& error) {
    std::lock_guard lock(LoadMutex());
    // We close the file ourselves: the mixer leaks it on some decode errors.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
    if (!chunk) error = file ? Mix_GetError() : SDL_GetError();
    if (file) SDL_RWclose(file);
    return chunk;
}

void AudioDecoder::Decode(std::shared_ptr<AudioClip> clip, std::string path) {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        s.stop = false;
        s.queue.push_back({std::move(clip), std::move(path)});
        if (!s.thread.joinable()) s.thread = std::thread([&s] { s.Run(); });
    }
    s.work.notify_one();
}

void AudioDecoder::WaitIdle() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    s.idle.wait(lock, [&] { return !s.busy && s.queue.empty(); });
}

void AudioDecoder::Stop() {
    State& s = S();
    std::deque<Job> dropped;
    {
        std::lock_guard lock(s.mutex);
        dropped.swap(s.queue);
        s.stop = true;
    }
    s.work.notify_all();
    if (s.thread.joinable()) s.thread.join();
    for (auto& job : dropped) job.clip->FinishDecoding(nullptr, "not decoded: the audio device closed");
    std::lock_guard lock(s.mutex);
    s.thread = std::thread();
    s.stop = false;
    s.idle.notify_all();
}

}  // namespace engine

#pragma once
// In the browser the data directory lives in memory and is copied to IndexedDB (the page
// mounts it and reads it back at start). Each change is pushed there right after it is made,
// in one IndexedDB transaction per push, so a closed tab keeps the last whole file, as a
// renamed file does on disk. Elsewhere this does nothing.
namespace engine {

void BrowserStorageChanged();

}  // namespace engine

/*
 * Forwards each call to the writer of the current EngineContext, so callers need no reference to
 * it.
 */
#include "engine/files/FileWrites.h"

#include "engine/runtime/EngineContext.h"

namespace engine {

void FileWrites::MarkDue(const std::string& file, std::function<void()> encode) {
  EngineContext::Get().writer.MarkDue(file, std::move(encode));
}

void FileWrites::Unmark(const std::string& file) { EngineContext::Get().writer.Unmark(file); }

void FileWrites::Submit(const std::string& file, FileWriter::Job job) {
  EngineContext::Get().writer.Submit(file, std::move(job));
}

void FileWrites::Flush() {
  // TryGet instead of Get, because a flush may come when no context exists.
  if (EngineContext* context = EngineContext::TryGet()) context->writer.Flush();
}

}  // namespace engine

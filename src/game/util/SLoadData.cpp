/*
 * Runs one rt::FileLoader per Load() and passes its outcome on as EVENT_COMPLETE or EVENT_ERROR.
 * Load clears what the previous file left, picks the loader's format from the kind and starts it;
 * onComplete copies the result into content_ before listeners hear of it. With loading switched
 * off no loader is made, and fail posts the error instead.
 */
#include "game/util/SLoadData.h"

#include <cctype>

#include "engine/utils/OTrace.h"
#include "game/util/SConfig.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/io/FileLoader.h"
#include "runtime/io/IOErrorEvent.h"

SLoadData::~SLoadData() {
  // The loader's listeners capture this and would outlive it if the loader were still held
  // elsewhere.
  if (loader_) loader_->removeAllEventListeners();
}

std::string SLoadData::normalisePath(const std::string& path) {
  // For "app:/global/x.xml" the match is at index 2 and "global/x.xml" is returned; a character
  // outside the set, such as "-", ends the run.
  for (size_t i = 0; i + 2 < path.size(); ++i) {
    if ((path[i] == 'a' || path[i] == 'p') && path[i + 1] == ':' && path[i + 2] == '/') {
      size_t end = i + 3;
      auto allowed = [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '.' || c == '/' || c == '%' || c == '|';
      };
      while (end < path.size() && allowed(static_cast<unsigned char>(path[end]))) ++end;
      return path.substr(i + 3, end - (i + 3));
    }
  }
  return path;
}

void SLoadData::Load(const std::string& path, const std::string& id, const std::string& kind) {
  // Drops the old request and a waiting error; listeners added to this object stay, so one
  // registration serves many files.
  Free();
  id_ = id;
  path_ = normalisePath(path);
  kind_ = kind;
  error_.clear();
  content_ = Content{};
  replacement_.reset();
  bytesLoaded_ = 0;
  done_ = false;
  OTrace::write("Loading -> " + path_);

  if (!SConfig::USE_NETWORK) {
    fail("loading is switched off");
    return;
  }
  using Format = rt::FileLoader::Format;
  const Format format = kind == FILE_XML ? Format::Xml : kind == FILE_TEXT ? Format::Text : Format::Binary;
  loader_ = std::make_shared<rt::FileLoader>(format);
  loader_->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { onComplete(); });
  loader_->addEventListener(rt::IOErrorEvent::IO_ERROR, [this](rt::Event& e) {
    const std::string text = static_cast<rt::IOErrorEvent&>(e).text;
    OTrace::write("ERROR -> OLoadData -> OnLoadError -> IOErrorEvent -> " + text);
    error_ = text;
    auto self = weak_from_this().lock();
    dispatchEvent(rt::Event(EVENT_ERROR));
  });
  loader_->load(path_);
}

void SLoadData::onComplete() {
  auto self = weak_from_this().lock();  // a listener may drop this loader
  if (loader_->format() == rt::FileLoader::Format::Xml) {
    content_.xml = loader_->xml();
    content_.text = loader_->text();
    bytesLoaded_ = content_.text.size();
  } else if (loader_->format() == rt::FileLoader::Format::Text) {
    content_.text = loader_->text();
    bytesLoaded_ = content_.text.size();
  } else {
    content_.bytes = loader_->bytes();
    bytesLoaded_ = content_.bytes.size();
  }
  done_ = true;
  dispatchEvent(rt::Event(EVENT_COMPLETE));
}

void SLoadData::fail(const std::string& error) {
  // Reported on the next frame like any other failure, so that a caller
  // never hears back from inside its own Load().
  error_ = error;
  // The token ties the posted report to this load: Free(), which Load() also calls, resets it, and
  // the task then finds it expired and stays silent.
  pendingError_ = std::make_shared<int>(0);
  std::weak_ptr<int> token = pendingError_;
  std::weak_ptr<rt::EventDispatcher> weak = weak_from_this();
  rt::post([this, token, weak] {
    auto self = weak.lock();
    if (!self || token.expired()) return;
    pendingError_.reset();
    OTrace::write("ERROR -> OLoadData -> OnLoadError -> IOErrorEvent -> " + error_);
    dispatchEvent(rt::Event(EVENT_ERROR));
  });
}

void SLoadData::Free() {
  if (loader_) {
    // Silenced before closing, so that nothing close() triggers reaches this object.
    loader_->removeAllEventListeners();
    loader_->close();
    loader_.reset();
  }
  pendingError_.reset();
}

#pragma once

#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace engine {

// An engine on templates and animations that the test itself writes.
class ContentTest : public EngineTest {
 protected:
  // Bakes and checks them as "content/templates/t.yaml" and "content/animations/a.yaml"; gives the bake's errors.
  std::vector<std::string> Bake(const std::string& templates, const std::string& animations = "");

  TemporaryFolder project;
};

}  // namespace engine

/*
 * Writes a test's templates and animations into a temporary project, bakes and checks them, and
 * starts a new engine on the result, even when the bake gave errors.
 */
#include "support/ContentTest.h"

#include "bake/BakeContext.h"

namespace engine {

std::vector<std::string> ContentTest::Bake(const std::string& templates, const std::string& animations) {
  project.Write("content/templates/t.yaml", templates);
  project.Write("content/animations/a.yaml", animations);
  // Stays in the options, so a later Restart uses the baked resources too.
  options.ResourceFolder = project.Path() + "/resources";
  bake::BakeContext context(project.Path() + "/content", options.ResourceFolder, project.Path() + "/cache");

  engine.reset();  // the check runs one of its own
  bake::BakeTemplates(context);
  bake::CheckTemplates(context);
  engine = std::make_unique<Engine>(options);
  return context.Errors();
}

}  // namespace engine

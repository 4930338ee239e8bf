/*
 * Reduces a boss's battle node to something that can be drawn and animated inside the lobby's UI.
 * Initialize strips the root and its pivot of battle components, removes debris and shadow nodes,
 * then sets up the animator, sorting, lighting and layer. The steps depend on their order:
 * stripping comes before new components are added, since it would take those as well.
 */
#include "menus/library/UIBossLibraryModel.h"

#include "app/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"

namespace skarn {
namespace {

// Works on this one node and not on its children, which is why Initialize calls it for both the
// root and the pivot.
void StripLogic(const Node& node) {
  for (const auto& component : node.Components()) {
    const bool stays = dynamic_cast<Animator*>(component.get()) || dynamic_cast<SortingGroup*>(component.get());
    if (!stays) component->DestroyComponent();
  }
}

// Searches the whole tree at any depth, whereas shadows are looked for just among the pivot's
// direct children.
void DestroyDebris(Node& node) {
  if (node.Name() == "Debris") node.Destroy();
  for (Node* child : node.Children()) DestroyDebris(*child);
}

}  // namespace

void UIBossLibraryModel::Initialize() {
  Pivot = Owner().FindDescendant("Pivot");
  StripLogic(Owner());
  StripLogic(*Pivot);
  DestroyDebris(Owner());
  for (Node* child : Pivot->Children()) {
    if (child->Name() == "Shadow") child->Destroy();
  }

  Animator = &Pivot->Require<engine::Animator>();
  Animator->SetEnabled(false);
  Animator->RealTime = true;
  // Added after StripLogic has gone over the pivot, or it would be destroyed along with the
  // battle's components.
  Pivot->Add<UIBossLibraryModelPivot>();

  // StripLogic spares a sorting group, so one that the template already had is reused here.
  SortingGroup* sortGroup = Pivot->Get<SortingGroup>();
  if (!sortGroup) sortGroup = &Pivot->Add<SortingGroup>();
  sortGroup->Sorting = SortLayer::UI;
  sortGroup->Order = -1;
  for (Drawable* part : Owner().GetAllInChildren<Drawable>(Search::All)) part->Material.Lit = false;
  ChangeLayer(Owner(), LobbyLibraryLayer);
}

void UIBossLibraryModel::ChangeLayer(Node& root, int layer) { root.SetLayerOfTree(layer); }

void UIBossLibraryModelPivot::Declare(Fields& fields) {
  // The handlers are empty on purpose: the clips still fire these battle events in the library. A
  // clip that fires an event under another name needs that name added here.
  for (const char* event : {"Attack1HitEvent", "Attack2HitEvent", "FireMainArmament1", "FireMainArmament2",
                            "FireMainArmament3", "FireMissile"}) {
    fields.On(event, [] {});
  }
}

}  // namespace skarn

/*
 * Copies a layer name and an order onto a renderer once, in Awake; later changes to these fields
 * do not reach the renderer.
 */
#include "screens/SortLayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

SortLayer::SortLayer(std::string layer, int order, engine::Renderer* renderer)
    : nameSortLayer(std::move(layer)), orderInLayer(order), rendererSort(renderer) {}

void SortLayer::Awake() {
  if (!rendererSort) rendererSort = gameObject().GetComponent<engine::Renderer>();
  if (!rendererSort) return;
  rendererSort->sortingLayerName = nameSortLayer;
  rendererSort->sortingOrder = orderInLayer;
}

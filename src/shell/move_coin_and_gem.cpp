/*
 * Enabling the object starts a flight from startTransform, which must be set by then. Each update
 * moves it nearer the counter's animator object, and on arrival the counter takes its total from
 * the store.
 */
#include "shell/move_coin_and_gem.h"

#include "engine/game.h"
#include "engine/unicode.h"
#include "shell/keys.h"
#include "shell/ui_controller.h"

namespace kolvash {

void MoveCoinAndGem::onEnable() {
  object().setWorldPosition(startTransform->worldPosition());
  goUpAnimator->object().position = isGem ? gemTarget : coinTarget;
}

void MoveCoinAndGem::update() {
  Object& target = goUpAnimator->object();
  object().position = moveTowards(object().position, target.position, speed * game().deltaTime());
  if (distance(object().position, target.position) >= 0.001f) return;

  target.show();
  if (isGem) {
    goUpAnimator->play(both ? "getBothGem" : "GetGem");
    uiController->txtGem->setText(amount(store().getInt(keys::gem)));
  } else {
    goUpAnimator->play(both ? "getBothCoin" : "GetCoin");
    uiController->txtCoin->setText(amount(store().getInt(keys::coin)));
  }
  // Ends the updates, and lets the next showing start a new flight through onEnable.
  object().hide();
}

}  // namespace kolvash

/*
 * Passes each type number on by method name, so the listeners need no common interface;
 * DontRequireReceiver makes an object without listeners acceptable.
 */
#include "level/GameMessage.h"

#include "platform/GameObject.h"

using namespace platform;

void GameMessage::RemoveBlock(int type) {
    gameObject().SendMessage("RemoveBlockType", MessageArg(type), SendMessageOptions::DontRequireReceiver);
}

void GameMessage::RemoveThreeOrMore(int type) {
    gameObject().SendMessage("RemoveThreeOrMoreType", MessageArg(type), SendMessageOptions::DontRequireReceiver);
}

import Orvale

// A progress reward along the story's bar; ticked once the story has passed it.
Sprite {
    script: "EventDialogueProgressRewardItemView"
    property int index: 0

    y: -14; width: 76; height: 76
    sprite: "shop_gift"
    active: false

    Sprite { id: goCheck; x: 40; y: 36; width: 44; height: 44; sprite: "sign_tick"; active: false }
}

import Orvale

HudButton {
    property string ident: "Main"

    name: "recycleButton"
    script: "BoardRecycleButton"
    injectId: "RecycleButton"
    icon: "inventory_bin"
    term: "Recycle_Button"
}

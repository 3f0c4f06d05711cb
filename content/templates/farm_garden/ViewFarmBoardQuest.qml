import Orvale

QuestBoardDialog {
    script: "FarmBoardQuestPopup"
    titleTerm: "FarmBoardQuest_Title"
    slotDelegate: Component { QuestBoardSlot { script: "FarmBoardQuestItemView" } }
}

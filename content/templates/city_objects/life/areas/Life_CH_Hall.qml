import Orvale

Node {
    AfterQuest { quest: 1030; Smoke { x: 1.6; y: 5.8 } }
    AfterQuest { quest: 1090; Butterflies { x: 4.2; y: 0 } }
}

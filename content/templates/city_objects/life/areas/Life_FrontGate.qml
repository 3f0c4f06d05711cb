import Orvale

Node {
    UntilQuest { quest: 200002; Bird { kind: "crow"; x: 1.3; y: -3.1 } }
    UntilQuest { quest: 200004; Bird { kind: "crow"; x: 2.3; y: -2.7 } }
    AfterQuest { quest: 200000; Butterflies { x: 0.3; y: -1.3 } }
    AfterQuest { quest: 200003; Bird { name: "robin"; x: 0.89; y: 1.58 } }
}

; Asking for the model between checks changes none of the later answers.
; DISABLE-CHECK: core
; With unsat cores the SAT search differs, and so does the model printed.
; EXPECT: sat
; EXPECT: sat
; EXPECT: (
; EXPECT: (define-fun x0 () (_ FloatingPoint 3 5) (fp #b0 #b000 #b0000))
; EXPECT: (define-fun x1 () (_ FloatingPoint 3 5) (fp #b0 #b000 #b0000))
; EXPECT: (define-fun x2 () (_ FloatingPoint 3 5) (fp #b0 #b000 #b0000))
; EXPECT: (define-fun i0 () (_ BitVec 2) #b00)
; EXPECT: (define-fun p0 () Bool false)
; EXPECT: (define-fun a0 () (Array (_ BitVec 2) (_ FloatingPoint 3 5)) ((as const (Array (_ BitVec 2) (_ FloatingPoint 3 5))) (fp #b0 #b000 #b0000)))
; EXPECT: (define-fun a1 () (Array (_ BitVec 2) (_ FloatingPoint 3 5)) (store (store ((as const (Array (_ BitVec 2) (_ FloatingPoint 3 5))) (fp #b0 #b111 #b1000)) #b01 (fp #b0 #b000 #b0000)) #b00 (fp #b0 #b000 #b0000)))
; EXPECT: (define-fun e0 () (Array (_ FloatingPoint 3 5) (_ BitVec 2)) ((as const (Array (_ FloatingPoint 3 5) (_ BitVec 2))) #b00))
; EXPECT: )
; EXPECT: unsat
; EXPECT: unsat
(set-option :produce-models true)
(set-logic ALL)
(declare-const x0 (_ FloatingPoint 3 5))
(declare-const x1 (_ FloatingPoint 3 5))
(declare-const x2 (_ FloatingPoint 3 5))
(declare-const i0 (_ BitVec 2))
(declare-const p0 Bool)
(declare-const a0 (Array (_ BitVec 2) (_ FloatingPoint 3 5)))
(declare-const a1 (Array (_ BitVec 2) (_ FloatingPoint 3 5)))
(declare-const e0 (Array (_ FloatingPoint 3 5) (_ BitVec 2)))
(assert (= a1 (store (store (store ((as const (Array (_ BitVec 2) (_ FloatingPoint 3 5))) (_ NaN 3 5)) i0 x0) #b01 x2) (select e0 (fp #b1 #b100 #b1001)) (_ +zero 3 5))))
(check-sat)
(assert (= x1 x0))
(check-sat)
(get-model)
(assert (= a1 (store (store a0 #b11 x2) #b00 x1)))
(assert (= a1 ((as const (Array (_ BitVec 2) (_ FloatingPoint 3 5))) (_ NaN 3 5))))
(check-sat)
(check-sat-assuming (p0))

; A check that ends on refused input leaves no lemma behind for the levels
; below: after the pop the answer is the one before the push.
; EXPECT: sat
; EXPECT: unknown
; EXPECT: sat
; OPTIONS:
; OPTIONS: produce-unsat-cores
(set-logic ALL)
(declare-const a (Array (_ BitVec 1) Bool))
(declare-const b (Array (_ BitVec 1) Bool))
(declare-const x (_ BitVec 1))
(declare-const p Bool)
(assert (not (= a (store b x p))))
(check-sat)
(push 1)
(assert (= (store ((as const (Array (_ BitVec 1) Bool)) false) x false) a))
(check-sat)
(pop 1)
(check-sat)

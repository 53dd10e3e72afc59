; An application of a defined function in an assertion that rewriting makes
; equal to an earlier one is reduced as well.
; EXPECT: sat
; EXPECT: unsat
(set-logic QF_UFBV)
(declare-fun f ((_ BitVec 4)) (_ BitVec 4))
(declare-const x (_ BitVec 4))
(define-fun g ((y (_ BitVec 4))) (_ BitVec 4) (bvadd y #x1))
(assert (= (f x) (g x)))
(assert (= (f (ite (= #b1 #b0) x x)) (g (ite (= #b1 #b0) x x))))
(check-sat)
(assert (= (f x) x))
(check-sat)

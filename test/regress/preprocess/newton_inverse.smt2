; Newton's iteration for the inverse of an odd number modulo 2^8: the
; distributed products outgrow the budget and the answer stands.
; EXPECT: unsat
(set-logic QF_BV)
(declare-fun a () (_ BitVec 8))
(define-fun x1 () (_ BitVec 8) (bvsub (_ bv2 8) a))
(define-fun x2 () (_ BitVec 8) (bvmul x1 (bvsub (_ bv2 8) (bvmul a x1))))
(define-fun x3 () (_ BitVec 8) (bvmul x2 (bvsub (_ bv2 8) (bvmul a x2))))
(define-fun x4 () (_ BitVec 8) (bvmul x3 (bvsub (_ bv2 8) (bvmul a x3))))
(define-fun x5 () (_ BitVec 8) (bvmul x4 (bvsub (_ bv2 8) (bvmul a x4))))
(define-fun x6 () (_ BitVec 8) (bvmul x5 (bvsub (_ bv2 8) (bvmul a x5))))
(define-fun x7 () (_ BitVec 8) (bvmul x6 (bvsub (_ bv2 8) (bvmul a x6))))
(define-fun x8 () (_ BitVec 8) (bvmul x7 (bvsub (_ bv2 8) (bvmul a x7))))
(assert (not (or (= (bvmul a x8) (_ bv1 8)) (not (distinct ((_ extract 0 0) a) #b0)))))
(check-sat)
(exit)
